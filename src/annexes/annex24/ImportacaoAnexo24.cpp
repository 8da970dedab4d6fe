// Annex 24 of the generic import: one line shape, the period's one row.
#include "Importacoes.h"

#include "annexes/annex24/Anexo24.h"
#include "annexes/annex24/descricao/DescricaoAnexo24.h"
#include "shell/Sessao.h"

#include <algorithm>

namespace {

const TabelaAnexo& tabela()
{
    return Descricao24::Tabela();
}

// The fields of the line in the table's order, from column 13, one column
// between two fields: counts of 10, the act of 255, amounts of 14.
int largura(TipoValor tipo)
{
    switch (tipo) {
    case TipoValor::Inteiro:
        return 10;
    case TipoValor::Texto:
        return 255;
    default:
        return 14;
    }
}

Layout layout()
{
    Layout l;
    int inicio = 13;
    for (const ColunaAnexo& c : tabela().colunas) {
        // The amounts are read by the line check, which names a refused one in the
        // log and refuses the file.
        l << CampoLayout{c.nome, inicio, largura(c.tipo)};
        inicio += largura(c.tipo) + 1;
    }
    return l;
}

bool contagemValida(const QString& campo)
{
    return !campo.isEmpty() &&
           std::all_of(campo.begin(), campo.end(), [](QChar c) { return c.isDigit(); });
}

Moeda valor(const CamposLinha& c, int coluna)
{
    return ValorRegra(c.value(tabela().coluna(coluna)));
}

} // namespace

// A field that is not a count or an amount refuses the line, and with it the
// whole file: the period keeps what it had.
ImportadorAnexo ImportadorGenerico24(const Sessao& sessao)
{
    ImportadorAnexo i = BaseGenerica(24, {tabela().nome});
    i.recusaComLinhaRecusada =
        QStringLiteral("O arquivo do Anexo 24 contém valores inválidos. Nenhum registro foi "
                       "gravado.\rVerifique o(s) erro(s) no arquivo ");
    i.layout = [](QChar) { return layout(); };
    i.critica = [](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        const QString rotulo = QStringLiteral("Despesas do Poder Legislativo - Num. Linha : ") +
                               QString::number(numeroLinha);
        int falha = 0;
        for (const ColunaAnexo& col : tabela().colunas) {
            const QString v = c.value(col.nome);
            if (col.tipo == TipoValor::Inteiro && !contagemValida(v)) {
                log.grava(rotulo, QStringLiteral("Campo ") + col.nome +
                                      QStringLiteral(": não é um número inteiro ('") + v +
                                      QStringLiteral("')."));
                falha = -1;
            } else if (col.tipo == TipoValor::Valor || col.tipo == TipoValor::Percentual) {
                try {
                    ValorRegra(v);
                } catch (const std::exception&) {
                    log.grava(rotulo, QStringLiteral("Campo ") + col.nome +
                                          QStringLiteral(": não é um valor numérico ('") + v +
                                          QStringLiteral("')."));
                    falha = -1;
                }
            }
        }
        return falha;
    };
    i.grava = [banco = sessao.banco, periodo = sessao.periodo](const CamposLinha& c, QChar,
                                                               ContextoLinha&) {
        Anexo24::Dados d;
        d.habitantes = NumeroRegra(c.value(tabela().coluna(Descricao24::Habitantes)));
        d.vereadores = NumeroRegra(c.value(tabela().coluna(Descricao24::Vereadores)));
        d.remunVereadores = valor(c, Descricao24::RemunVereadores);
        d.remunPresidente = valor(c, Descricao24::RemunPresidente);
        d.atoNormativo = c.value(tabela().coluna(Descricao24::AtoNormativo));
        for (int k = 0; k < Descricao24::Limites().size(); ++k) {
            const Descricao24::Limite& l = Descricao24::Limites().at(k);
            d.limites[k].receita = valor(c, l.receita);
            d.limites[k].despesa = valor(c, l.despesa);
            d.limites[k].valor = valor(c, l.valor);
            d.limites[k].atingido = valor(c, l.atingido);
        }
        Anexo24::Grava(banco, periodo, d);
    };
    return i;
}
