// Annexes 03 to 06 of the generic import: current net revenue, the own pension
// scheme, nominal and primary results, written by line number of the period.
#include "Importacoes.h"

#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "annexes/statements/descricao/DescricaoAnexo04.h"
#include "annexes/statements/descricao/DescricaoAnexo06.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"

#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Estado.h"

namespace {

const QString NaoNumerico = QStringLiteral("naoNumerico");

Colunas Zeros(const QStringList& colunas)
{
    Colunas c;
    for (const QString& n : colunas)
        c.append({n, QVariant::fromValue(Moeda())});
    return c;
}

} // namespace

ImportadorAnexo ImportadorGenerico03()
{
    ImportadorAnexo i = BaseGenerica(3, {Descricao03::Tabela().nome});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 4), Bruto(QStringLiteral("AnoMes"), 7, 6),
                      Bruto(QStringLiteral("Valor"), 26, 14)};
    };
    i.critica = [](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        // The catalogue's codes have one to four digits and the files place them
        // left or right in their four columns: the code is compared without the
        // blanks, as it is stored.
        const QString campo = c.value(QStringLiteral("Campo")).trimmed();
        if (!campo.isEmpty() &&
            Estado()
                .BancoOrgao
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                             .arg(Identificador(Descricao03::Catalogo().tabela),
                                  Identificador(Descricao03::Catalogo().colunaCampo)),
                         {campo})
                .isValid())
            return 0;
        log.grava(QStringLiteral("Receita Corrente Líquida - RCL (Anexo 3) - Num. Linha : ") +
                      QString::number(numeroLinha),
                  QStringLiteral("Campo não informado ou inválido."));
        return -1;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& ctx) {
        const QString valor = c.value(QStringLiteral("Valor"));
        if (!TextoNumerico(valor)) {
            // Told once the whole file was read; the run is then taken back.
            ctx.marcas.insert(NaoNumerico, true);
            return;
        }
        const TabelaAnexo& t = Descricao03::Tabela();
        GravaPorChave(t.nome,
                      {{t.chaves.at(0), c.value(QStringLiteral("Campo")).trimmed()},
                       // "PA" and "TOT" keys are shorter than the six columns.
                       {t.chaves.at(1), c.value(QStringLiteral("AnoMes")).trimmed()}},
                      {{t.coluna(0), QVariant::fromValue(ValorRegra(valor))}});
    };
    i.aoConcluir = [](ContextoLinha& ctx) {
        if (ctx.marcas.contains(NaoNumerico))
            throw ImportacaoInterrompida(QStringLiteral(
                "O Arquivo selecionado contém dados não numéricos nos campos de Valor."));
    };
    i.esqueceArquivoAoInterromper = true;
    return i;
}

namespace {

// The forecast columns a revenue record carries: every one but the bimester's.
const TabelaAnexo& Receita04 = Descricao04::Receita();
const TabelaAnexo& Despesa04 = Descricao04::Despesa();
const QStringList Previsao = Receita04.nomes({0, 1, 3, 4});
const QStringList Dotacao = Despesa04.nomes();
const QString Receitas04 = Receita04.nome;
const QString Despesas04 = Despesa04.nome;

} // namespace

ImportadorAnexo ImportadorGenerico04()
{
    ImportadorAnexo i = BaseGenerica(4, {Receitas04, Despesas04});
    i.outrosMovimentos = {{Despesas04, Despesa04.periodo}};
    i.layout = [](QChar tipo) {
        const Layout campo{Bruto(QStringLiteral("Campo"), 3, 2)};
        switch (tipo.unicode()) {
        case u'1':
        case u'2':
            return campo + Valores(12, Previsao);
        case u'7':
            return campo + Valores(12, Previsao.mid(2));
        case u'5':
        case u'6':
            return campo + Valores(12, {QStringLiteral("Valor")});
        case u'3':
        case u'4':
            return campo + Valores(12, Dotacao);
        default:
            return Layout();
        }
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        const auto chave = [&c](const QString& coluna) {
            return Colunas{{coluna, NumeroRegra(c.value(QStringLiteral("Campo")))}};
        };
        const auto um = [&c](const QString& coluna) {
            return ColunaValor{coluna,
                               QVariant::fromValue(ValorRegra(c.value(QStringLiteral("Valor"))))};
        };
        switch (tipo.unicode()) {
        case u'1':
        case u'2':
            GravaPorChave(Receitas04, chave(Receita04.campo()), ValoresRegra(c, Previsao));
            break;
        case u'3':
        case u'4':
            GravaPorChave(Despesas04, chave(Despesa04.campo()), ValoresRegra(c, Dotacao));
            break;
        case u'5':
            GravaPorChave(Receitas04, chave(Receita04.campo()),
                          Colunas{um(Previsao.at(0))} + Zeros(Previsao.mid(1)));
            break;
        case u'6':
            GravaPorChave(Receitas04, chave(Receita04.campo()),
                          Zeros(Previsao.mid(0, 3)) + Colunas{um(Previsao.at(3))});
            break;
        case u'7':
            GravaPorChave(Receitas04, chave(Receita04.campo()),
                          Zeros(Previsao.mid(0, 2)) + ValoresRegra(c, Previsao.mid(2)));
            break;
        default:
            break; // another record type is passed over
        }
    };
    // Every line of the statement has its row once the file is in.
    i.aoConcluir = [](ContextoLinha&) {
        for (int n = 1; n <= 86; ++n) {
            const bool despesa = (n >= 28 && n <= 46) || n >= 82;
            GravaPorChave(despesa ? Despesas04 : Receitas04,
                          {{despesa ? Despesa04.campo() : Receita04.campo(), n}},
                          Zeros(despesa ? Dotacao : Previsao), false);
        }
    };
    return i;
}

ImportadorAnexo ImportadorGenerico05()
{
    static const QStringList valores = Descricao05::Tabela().nomes();
    ImportadorAnexo i = BaseGenerica(5, {Descricao05::Tabela().nome});
    // The statement has 22 lines, numbered in order in columns 3-4.
    i.verificaLinhaArquivo = [](QByteArrayView linha, int contagem) {
        return CortaColunas(linha, 3, 2).trimmed().toInt() == contagem
                   ? QString()
                   : QStringLiteral("O Arquivo selecionado contém dados inválidos para o Anexo 05. "
                                    "Verifique a ordem numérica das colunas 3 e 4.");
    };
    i.verificaContagem = [](int contagem) {
        return contagem == 23
                   ? QString()
                   : QStringLiteral("O Arquivo selecionado não contém todos os dados do Anexo 05.");
    };
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2), Bruto(QStringLiteral("Linha"), 1, 0)} +
               Valores(12, valores);
    };
    i.critica = [](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        if (!c.value(QStringLiteral("Linha")).contains(u'\t')) return 0;
        log.grava(QStringLiteral("Dem. do Resultado Nominal - Num. Linha : ") +
                      QString::number(numeroLinha),
                  TextoMensagem(930).mid(1));
        return 930;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha&) {
        GravaPorChave(
            Descricao05::Tabela().nome,
            {{Descricao05::Tabela().campo(), NumeroRegra(c.value(QStringLiteral("Campo")))}},
            ValoresRegra(c, valores));
    };
    return i;
}

ImportadorAnexo ImportadorGenerico06()
{
    // The forecast, the two revenue columns, the six expense columns.
    const TabelaAnexo& t = Descricao06::Tabela();
    static const QStringList receita = t.nomes(1, 2);
    static const QStringList despesa = t.nomes(3);
    static const QString dotacao = t.coluna(0);
    ImportadorAnexo i = BaseGenerica(6, {t.nome});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} +
               Valores(5, QStringList{dotacao} + receita) + Valores(54, despesa);
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        // This table keeps its amounts as text in the screen form, "0,00" for none.
        const auto texto = [&c](const QStringList& nomes, bool daLinha) {
            Colunas r;
            for (const QString& n : nomes)
                r.append({n, FormataValor(daLinha ? ValorRegra(c.value(n)) : Moeda(), false)});
            return r;
        };
        Colunas valores;
        if (tipo == u'1')
            valores = texto({dotacao}, true) + texto(receita, true) + texto(despesa, false);
        else if (tipo == u'2')
            valores = texto({dotacao}, true) + texto(receita, false) + texto(despesa, true);
        GravaPorChave(
            Descricao06::Tabela().nome,
            {{Descricao06::Tabela().campo(), NumeroRegra(c.value(QStringLiteral("Campo")))}},
            valores);
    };
    return i;
}
