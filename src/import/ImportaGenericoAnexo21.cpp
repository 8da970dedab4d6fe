/*
 * Loads the fixed-width file of voluntary transfers, where the record type of a line decides both
 * how it is cut and which table it reaches. LayoutDe names the fields of a type; Grava reads them
 * back by those names and binds them by index to the described columns of a level. Executions and
 * amendments point to their transfer through a query on the process number, so the transfer has to
 * be in the database before their lines are written.
 */
#include "ImportaGenericoComum.h"

#include "annexes/descriptions/DescricaoAnexo21.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Estado.h"

using namespace Descricao21;

namespace {

// Listed in the order they stand in the file, because DatasDe derives each position from the place
// in this list.
const QStringList Datas = {QStringLiteral("InicioVigencia"), QStringLiteral("TerminoVigencia"),
                           QStringLiteral("DataAssinatura"), QStringLiteral("DataPublicacao")};

CampoLayout Aparado(const char* nome, int inicio, int tamanho)
{
    return {QString::fromLatin1(nome), inicio, tamanho, true};
}
CampoLayout Cortado(const char* nome, int inicio, int tamanho)
{
    return Bruto(QString::fromLatin1(nome), inicio, tamanho);
}

// Places the four dates side by side, ten columns each: from 372 they start at 372, 382, 392 and
// 402, which leaves 412 for idMovimento. From 204 the last one starts at 234.
Layout DatasDe(int inicio, bool apara)
{
    Layout l;
    for (const QString& n : Datas) {
        l.append({n, inicio, 10, apara});
        inicio += 10;
    }
    return l;
}

// An unknown type gets an empty layout, and Grava has no branch for it either, so such a line
// writes nothing.
Layout LayoutDe(QChar tipo)
{
    if (tipo == u'1')
        return Layout{Aparado("NumeroProcesso", 8, 10),  Aparado("CNPJRecebedor", 18, 14),
                      Aparado("NomeRecebedor", 32, 50),  Aparado("Objeto", 82, 150),
                      Aparado("FonteRecurso01", 232, 30), Aparado("ValorFonte01", 270, 14),
                      Aparado("FonteRecurso02", 284, 30), Aparado("ValorFonte02", 314, 14),
                      Aparado("FonteRecurso03", 328, 30), Aparado("ValorFonte03", 358, 14)} +
               DatasDe(372, true) + Layout{Cortado("idMovimento", 412, 10)};
    if (tipo == u'2')
        return {Aparado("NumeroProcesso", 8, 10),        Cortado("CodigoContaEspecifica", 19, 50),
                Cortado("DataEntregaRecurso", 70, 10),   Cortado("ValoRepasse", 80, 14),
                Cortado("RecApliFinanceira", 94, 14),    Cortado("ValorExecutado", 108, 14),
                Cortado("DataRecSaldo", 122, 10),        Cortado("DataPrestContas", 132, 10)};
    if (tipo == u'3')
        return Layout{Aparado("NumeroProcesso", 8, 10), Cortado("NumeroTermo", 20, 20),
                      Cortado("Objetivo", 40, 150), Cortado("ValorAditivo", 190, 14)} +
               DatasDe(204, false);
    return {};
}

QString v(const CamposLinha& c, const char* nome)
{
    return c.value(QString::fromLatin1(nome));
}

QVariant valor(const CamposLinha& c, const char* nome)
{
    return QVariant::fromValue(ValorRegra(v(c, nome)));
}

// The transfer of the process, in any period; written earlier in the run too.
QVariant convenio(const CamposLinha& c)
{
    // Built on the first call and kept, since only the process number changes between lines; that
    // number is bound to the placeholder, not joined into the text.
    static const QString sql = [] {
        const TabelaAnexo& t = Tabela(Nivel::Convenio);
        return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
            .arg(Identificador(t.campo()), Identificador(t.nome), Identificador(t.coluna(0)));
    }();
    return Estado().BancoOrgao.escalar(sql, {v(c, "NumeroProcesso")});
}

// The file's fields (the layout's names) bound to the level's described columns, by index.
struct Campo
{
    // Position in the level's table description, so reordering the described columns redirects
    // what is written here.
    int coluna;
    QVariant valor;
};

Colunas colunas(Nivel nivel, std::initializer_list<Campo> campos)
{
    const TabelaAnexo& t = Tabela(nivel);
    Colunas r;
    for (const Campo& k : campos)
        r.append({t.coluna(k.coluna), k.valor});
    return r;
}

// The level's agreement key.
Colunas doConvenio(Nivel nivel, const CamposLinha& c)
{
    // The second of the level's keys refers to the transfer, so this serves only levels described
    // with at least two keys.
    return {{Tabela(nivel).chaves.at(1), convenio(c)}};
}

QVariant data(const CamposLinha& c, const char* nome)
{
    return DataArquivo(v(c, nome));
}

void Grava(const CamposLinha& c, QChar tipo, ContextoLinha&)
{
    if (tipo == u'1') {
        // The field is cut with its blanks, so ten spaces must be trimmed to count as missing. The
        // value is only tested here and is not among the columns written.
        if (v(c, "idMovimento").trimmed().isEmpty())
            throw ImportacaoInterrompida(
                QStringLiteral("Não possível carrega o Anexo 21, pois o campo idMovimento não foi informado."),
                true);
        // A new transfer takes the database's own id: the file's may already stand
        // for a transfer of another period.
        const Nivel n = Nivel::Convenio;
        // Column 0, the process number, is the key here and also the column convenio searches; the
        // two must stay the same for executions and amendments to find this row.
        GravaPorChave(TabelaConvenio(), colunas(n, {{0, v(c, "NumeroProcesso")}}),
                      colunas(n, {{1, v(c, "CNPJRecebedor")},
                                  {2, v(c, "NomeRecebedor")},
                                  {3, v(c, "Objeto")},
                                  {4, v(c, "FonteRecurso01")},
                                  {5, CampoDoValor(valor(c, "ValorFonte01"))},
                                  {6, v(c, "FonteRecurso02")},
                                  {7, CampoDoValor(valor(c, "ValorFonte02"))},
                                  {8, v(c, "FonteRecurso03")},
                                  {9, CampoDoValor(valor(c, "ValorFonte03"))},
                                  {10, data(c, "InicioVigencia")},
                                  {11, data(c, "TerminoVigencia")},
                                  {12, data(c, "DataAssinatura")},
                                  {13, data(c, "DataPublicacao")}}));
    } else if (tipo == u'2') {
        const Nivel n = Nivel::Execucao;
        // The account code identifies the execution. The process number is not stored as such:
        // doConvenio turns it into the transfer's key, added to the other values.
        GravaPorChave(TabelaExecucao(), colunas(n, {{0, v(c, "CodigoContaEspecifica")}}),
                      colunas(n, {{1, data(c, "DataEntregaRecurso")},
                                  {2, CampoDoValor(valor(c, "ValoRepasse"))},
                                  {3, CampoDoValor(valor(c, "RecApliFinanceira"))},
                                  {4, CampoDoValor(valor(c, "ValorExecutado"))},
                                  {5, data(c, "DataRecSaldo")},
                                  {6, data(c, "DataPrestContas")}}) +
                          doConvenio(n, c));
    } else if (tipo == u'3') {
        const Nivel n = Nivel::Aditivo;
        // The date names are those of record 1, but the layout of this type cuts them from column
        // 204 on.
        GravaPorChave(TabelaAditivo(), colunas(n, {{0, v(c, "NumeroTermo")}}),
                      colunas(n, {{1, v(c, "Objetivo")},
                                  {2, CampoDoValor(valor(c, "ValorAditivo"))},
                                  {3, data(c, "InicioVigencia")},
                                  {4, data(c, "TerminoVigencia")},
                                  {5, data(c, "DataAssinatura")},
                                  {6, data(c, "DataPublicacao")}}) +
                          doConvenio(n, c));
    }
}

} // namespace

// Voluntary transfers (record 1), their executions (2) and amendments (3); no
// line is refused by a check, a transfer without its id stops the run.
ImportadorAnexo ImportadorGenerico21()
{
    ImportadorAnexo i = BaseGenerica(21, {TabelaConvenio(), TabelaAditivo(), TabelaExecucao()});
    i.primeiraTipo1 = false;
    i.layout = LayoutDe;
    i.critica = Aceita;
    i.grava = Grava;
    return i;
}
