// Annexes 29 to 37 of the generic import: the goal statements on
// fixed lines, one row per line number (columns 3-4) with its amounts from
// column 40 on, in the table's order; Annexes 35 and
// 37's free rows. The whole file is
// stored or nothing of it.
#include "Importacoes.h"

#include "annexes/statements/descricao/DescricoesMetas.h"
#include "platform/Banco.h"

#include <memory>

namespace {

// A field the file left blank: spaces only, or none where the line ends before it.
bool SoEspacos(const QString& campo)
{
    return campo.count(u' ') == campo.size();
}

// passaBranco: a blank amount leaves its column as it is (a new row without a
// value for it) and the rest of the line is stored, as the Annex 29 file may
// leave a column out; elsewhere a blank amount ends the run like any amount
// that is not a number.
ImportadorAnexo ImportadorMetas(int anexo, const TabelaAnexo& t, bool passaBranco = false)
{
    ImportadorAnexo i = BaseGenerica(anexo, {t.nome});
    i.layout = [&t](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} + Valores(40, t.nomes());
    };
    i.critica = Aceita;
    const TabelaMovimento m = TabelaMovimento::De(t, 0, 0);
    i.grava = [m, passaBranco](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        LinhaImportada l;
        l.valores.resize(m.colunas.size());
        for (qsizetype k = 0; k < m.colunas.size(); ++k)
            if (!passaBranco || !SoEspacos(c.value(m.colunas.at(k))))
                l.valores[k] = ValorRegra(c.value(m.colunas.at(k)));
        // A repeated line overwrites what the earlier one gave.
        l.campo = NumeroRegra(c.value(QStringLiteral("Campo")));
        GravaLinhaImportada(*contexto.execucao, m, l);
    };
    return i;
}

} // namespace

ImportadorAnexo ImportadorGenerico29(const Sessao&)
{
    return ImportadorMetas(29, Descricao29::Tabela(), true);
}

ImportadorAnexo ImportadorGenerico30(const Sessao&)
{
    return ImportadorMetas(30, Descricao30::Tabela());
}

ImportadorAnexo ImportadorGenerico31(const Sessao&)
{
    return ImportadorMetas(31, Descricao31::Tabela());
}

ImportadorAnexo ImportadorGenerico32(const Sessao&)
{
    return ImportadorMetas(32, Descricao32::Tabela());
}

ImportadorAnexo ImportadorGenerico33(const Sessao&)
{
    return ImportadorMetas(33, Descricao33::Tabela());
}

// The statement's lines only: the actuarial projection rows have no layout and
// stay as they are, a replacement too.
ImportadorAnexo ImportadorGenerico34(const Sessao&)
{
    return ImportadorMetas(34, Descricao34::Tabela());
}

ImportadorAnexo ImportadorGenerico36(const Sessao&)
{
    return ImportadorMetas(36, Descricao36::Tabela());
}

namespace {

// A register's field in the file: its column, where it starts and its width.
struct CampoArquivo
{
    int coluna;
    int inicio;
    int tamanho;
};

// Why an amount field of the line cannot be read, naming the field and its
// columns; empty when it reads.
QString FalhaDoValor(const QString& nome, const CampoArquivo& f, const QString& linha,
                     const QString& valor)
{
    const int fim = f.inicio + f.tamanho - 1;
    const QString campo =
        QStringLiteral("Campo %1 (colunas %2 a %3): ").arg(nome).arg(f.inicio).arg(fim);
    if (linha.size() < fim)
        return campo + QStringLiteral("a linha termina na coluna %1, antes do fim do campo.")
                           .arg(linha.size());
    if (valor.contains(u'\t')) return campo + QStringLiteral("contém uma tabulação.");
    if (SoEspacos(valor)) return campo + QStringLiteral("está em branco.");
    try {
        ValorRegra(valor);
    } catch (const Erro&) {
        return campo + QStringLiteral("não é um valor numérico ('") + valor + QStringLiteral("').");
    }
    return {};
}

// Free rows numbered as the windows number them: the largest of the whole table
// plus one. Texts are trimmed, amounts read by the amount rule. An amount that
// does not read refuses its line, named with its field in the log, and the
// whole file with it.
ImportadorAnexo ImportadorRegistro(int anexo, const TabelaAnexo& t, const QString& assunto,
                                   const QList<CampoArquivo>& campos)
{
    ImportadorAnexo i = BaseGenerica(anexo, {t.nome});
    i.recusaComLinhaRecusada =
        QStringLiteral("O arquivo do Anexo %1 contém valores inválidos. Nenhum registro foi "
                       "gravado.\rVerifique o(s) erro(s) no arquivo ")
            .arg(anexo);
    i.layout = [&t, campos](QChar) {
        Layout l;
        // The amounts are read by the writer, which names a refused one in the log
        // and refuses the file.
        for (const CampoArquivo& c : campos)
            l.append(Bruto(t.coluna(c.coluna), c.inicio, c.tamanho));
        return l;
    };
    i.critica = Aceita;
    // The largest number is read once a run (at its first line) and counted on
    // from there: read for every line, over a table whose index leads with the
    // period, it made the run grow with the square of the file.
    const auto ultimo = std::make_shared<std::optional<qint64>>();
    i.aoIniciar = [ultimo] { ultimo->reset(); };
    i.grava = [&t, assunto, campos, ultimo](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        if (!*ultimo)
            *ultimo = contexto.sessao->banco
                          .escalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                       .arg(Identificador(t.campo()), Identificador(t.nome)))
                          .toLongLong();
        Colunas colunas;
        for (const CampoArquivo& f : campos) {
            const QString nome = t.coluna(f.coluna);
            if (t.colunas.at(f.coluna).tipo == TipoValor::Texto) {
                colunas.append({nome, c.value(nome).trimmed()});
            } else if (const QString falha = FalhaDoValor(nome, f, contexto.linha, c.value(nome));
                       !falha.isEmpty()) {
                contexto.log->grava(assunto + QStringLiteral(" - Num. Linha : ") +
                                        QString::number(contexto.numeroLinha),
                                    falha);
                contexto.recusada = true;
            } else {
                colunas += ValoresRegra(c, {nome});
            }
        }
        if (!contexto.recusada)
            InsereDoPeriodo(*contexto.execucao, t.nome, Colunas{{t.campo(), ++**ultimo}} + colunas);
    };
    return i;
}

} // namespace

ImportadorAnexo ImportadorGenerico35(const Sessao&)
{
    // The sector, the tax, the modality, the forecasts from the last year back, the compensation.
    return ImportadorRegistro(35, Descricao35::Tabela(),
                              QStringLiteral("Renúncia de Receita (Anexo 35)"),
                              {{2, 3, 50},
                               {0, 53, 50},
                               {1, 103, 50},
                               {5, 153, 14},
                               {4, 167, 14},
                               {3, 181, 14},
                               {6, 195, 14}});
}

ImportadorAnexo ImportadorGenerico37(const Sessao&)
{
    return ImportadorRegistro(37, Descricao37::Tabela(),
                              QStringLiteral("Riscos Fiscais (Anexo 37)"),
                              {{0, 3, 50}, {1, 53, 14}, {2, 67, 50}, {3, 117, 14}});
}
