/*
 * Goes through the stored contracts and amendments and adds an entry to c.problemas for each
 * fault, with a title, the row concerned, the problem and the remedy. It does not stop at the
 * first fault, so one row can produce several entries. Critica13 runs the amendments first and
 * then the contracts, all through the one ContextoCritica that carries the database, the session
 * and the list. The amendment check also changes data, as it deletes rows without a period before
 * it reads any.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/ValoresCritica.h"

#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "shell/Conversoes.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"
#include "store/PesquisasNumeros.h"

#include <optional>

namespace {

using Descricao13::Aditivo;
using Descricao13::Contrato;

// The enum value is the column's position in the description. The contract and amendment enums
// number different tables, so each must be passed with its own table.
QString nome(const TabelaAnexo& t, Contrato c)
{
    return Identificador(t.coluna(int(c)));
}

QString nome(const TabelaAnexo& t, Aditivo a)
{
    return Identificador(t.coluna(int(a)));
}

// The number a receipt holds: in the body's form (a decimal comma, thousands
// points) or a plain one ("1.5", "1e3"); nothing when it holds none.
std::optional<double> numero(const QString& t)
{
    // The body's form is tried first and the plain form only when that fails. A blank text yields
    // nothing, which is why callers test for blank before they treat an empty result as a fault.
    if (const std::optional<double> n = PesquisasNumeros::LeNumero(t)) return n;
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A null contract number leaves just the label "Contrato: ".
QString detalhe(const QString& numeroContrato)
{
    return QStringLiteral("Contrato: ") + numeroContrato.trimmed();
}

void aditivos(ContextoCritica& c)
{
    const TabelaAnexo& ta = Descricao13::Aditivos();
    const TabelaAnexo& tc = Descricao13::Contratos();
    const QString aditivos = Identificador(ta.nome);
    const QString contratos = Identificador(tc.nome);
    const QString chave = Identificador(Descricao13::ColunaContrato());
    // Both queries below are limited to this period, whereas the deletion covers the whole table.
    const QString bim = c.sessao.chavePeriodo();

    // Amendments of no period are nobody's: they are removed for good.
    c.banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 IS NULL OR TRIM(%2) = ''")
                        .arg(aditivos, Identificador(ta.periodo)));

    // Lists the open period's amendments whose contract does not exist. A null contract key equals
    // no row, so such an amendment is listed as well.
    for (Consulta q =
             c.banco.consulta(QStringLiteral("SELECT a.%1 FROM %2 a WHERE a.%6 = ? AND "
                                             "NOT EXISTS (SELECT 1 FROM %3 k WHERE k.%4 = a.%5)")
                                  .arg(nome(ta, Aditivo::Termo), aditivos, contratos,
                                       Identificador(tc.campo()), chave, Identificador(ta.periodo)),
                              {bim});
         !q.eof(); q.proximo())
        c.problemas.InsereProblema(Descricao13::TituloAditivos(),
                                   QStringLiteral("Número do Aditivo: ") + q.texto(0),
                                   QStringLiteral(" - Contrato Não Cadastrado"),
                                   QStringLiteral("Cadastrar o Contrato : Número do Contrato = "));

    // One date column of an amendment with the texts to report when it fails.
    struct Regra
    {
        Aditivo coluna;
        // True when a missing date is itself a fault, reported with the same text as a malformed
        // one.
        bool vazioFalha;
        const char* problema;
        const char* solucao;
    };
    // Rule i is applied to result column i + 1, because column 0 holds the contract number. The
    // order must therefore follow the date columns of the query below: start, end, signature,
    // publication.
    static const Regra regras[] = {
        {Aditivo::Inicio, false, " - Data de início em formato inválido",
         "Cadastrar corretamente a data de início. "},
        {Aditivo::Termino, false, " - Data de término em formato inválido",
         "Cadastrar corretamente a data de término. "},
        {Aditivo::Assinatura, true, " - Data da assinatura em formato inválido",
         "Cadastrar corretamente a data da assinatura. "},
        {Aditivo::Publicacao, true, " - Data de publicação em formato inválido",
         "Cadastrar corretamente a data de publicação. "},
    };
    // The LEFT JOIN keeps amendments without a contract, so their dates are checked too, under an
    // empty contract number. The period column is filled in by a second arg call because the first
    // takes at most nine strings; it leaves %10 in place for the second.
    for (Consulta q = c.banco.consulta(
             QStringLiteral("SELECT k.%1, a.%2, a.%3, a.%4, a.%5 FROM %6 a LEFT JOIN %7 k "
                            "ON k.%8 = a.%9 WHERE a.%10 = ?")
                 .arg(nome(tc, Contrato::Numero), nome(ta, Aditivo::Inicio),
                      nome(ta, Aditivo::Termino), nome(ta, Aditivo::Assinatura),
                      nome(ta, Aditivo::Publicacao), aditivos, contratos, Identificador(tc.campo()),
                      chave)
                 .arg(Identificador(ta.periodo)),
             {bim});
         !q.eof(); q.proximo()) {
        const QString d = detalhe(q.texto(0));
        // The bound is the number of rules; a fifth rule needs a fifth date column in the query
        // and a new bound here.
        for (int i = 0; i < 4; ++i) {
            const Regra& r = regras[i];
            const QVariant v = q.valor(i + 1);
            // A null signature or publication date fails at once, without depending on how
            // DataCampoInvalida treats null; for the start and end dates that function alone
            // decides.
            if ((r.vazioFalha && v.isNull()) || DataCampoInvalida(v))
                c.problemas.InsereProblema(Descricao13::TituloAditivos(), d,
                                           QString::fromUtf8(r.problema),
                                           QString::fromUtf8(r.solucao));
        }
    }
}

// Makes two passes over the contracts: a wide one for receipt and person, then one over the open
// period for the remaining fields. A receipt that is not a number, such as "abc", can be reported
// by both, in different words.
void contratos(ContextoCritica& c)
{
    const TabelaAnexo& tc = Descricao13::Contratos();
    const QString contratos = Identificador(tc.nome);
    const QString titulo = Descricao13::TituloContratos();
    // The first pass takes its lower limit from the first period of this one's year and compares
    // the keys as integers, not as text.
    const Bimestre aberto = c.sessao.periodo;
    // Both passes read these columns by position: 0 number, 1 receipt, 2 person, 3 start, 4 end, 5
    // signature, 6 publication, 7 process. A new column belongs at the end, or the indexes below
    // change meaning.
    const QString colunas = QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8")
                                .arg(nome(tc, Contrato::Numero), nome(tc, Contrato::Recibo),
                                     nome(tc, Contrato::Pessoa), nome(tc, Contrato::Inicio),
                                     nome(tc, Contrato::Termino), nome(tc, Contrato::Assinatura),
                                     nome(tc, Contrato::Publicacao), nome(tc, Contrato::Processo));

    // Every contract of the open year: its receipt and its person.
    for (Consulta q =
             c.banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE CAST(%3 AS INTEGER) >= ?")
                                  .arg(colunas, contratos, Identificador(tc.periodo)),
                              {aberto.doAno(1).chave().toLongLong()});
         !q.eof(); q.proximo()) {
        const QString d = detalhe(q.texto(0));
        const QString recibo = q.texto(1);
        // The receipt is optional, so a blank one passes; one with text must hold a number.
        if (!recibo.trimmed().isEmpty() && !numero(recibo))
            c.problemas.InsereProblema(
                titulo, d,
                QStringLiteral(
                    " - Número do Recibo do Anexo 38 possui formato inválido. Deve conter apenas "
                    "valores numéricos."),
                QStringLiteral("Cadastrar corretamente o Número do Recibo do Anexo 38. "));
        // Null is handled apart from an unknown person, so the lookup runs only when there is an
        // id to look for.
        const QVariant pessoa = q.valor(2);
        if (pessoa.isNull())
            c.problemas.InsereProblema(titulo, d, QStringLiteral(" - Pessoa não informada."),
                                       QStringLiteral("Verificar informações do Anexo. "));
        else if (PesquisasBanco::RetornaDocumentoPessoa(c.banco, pessoa.toString()).isEmpty())
            c.problemas.InsereProblema(
                titulo, d, QStringLiteral(" - Pessoa não encontrada no Cadastro de Pessoas."),
                QStringLiteral("Verificar informações do Cadastro de Pessoas. "));
    }

    // The open period's contracts: dates, process, person, receipt.
    for (Consulta q = c.banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                           .arg(colunas, contratos, Identificador(tc.periodo)),
                                       {c.sessao.chavePeriodo()});
         !q.eof(); q.proximo()) {
        const QString d = detalhe(q.texto(0));
        // Adds a problem for the current contract. It is created anew for each row because it
        // refers to that row's detail.
        const auto insere = [&](const char* problema, const char* solucao) {
            c.problemas.InsereProblema(titulo, d, QString::fromUtf8(problema),
                                       QString::fromUtf8(solucao));
        };
        if (DataCampoInvalida(q.valor(3)))
            insere(" - Data de início da vigência inválido",
                   "Cadastrar corretamente a data de início da vigência. ");
        if (DataCampoInvalida(q.valor(4)))
            insere(" - Data de término de vigência em formato inválido",
                   "Cadastrar corretamente a data de término. ");
        // The signature date is the one date tested for null here. The format test that follows is
        // not an else branch, so it runs on the same value as well.
        if (q.valor(5).isNull())
            insere(" - Data da assinatura obrigatório",
                   "Cadastrar corretamente a data da assinatura. ");
        if (DataCampoInvalida(q.valor(5)))
            insere(" - Data da assinatura em formato inválido",
                   "Cadastrar corretamente a data da assinatura. ");
        if (DataCampoInvalida(q.valor(6)))
            insere(" - Data de publicação em formato inválido",
                   "Cadastrar corretamente a data de publicação. ");
        if (q.texto(7).trimmed().isEmpty())
            insere(" - Número de Processo de Despesa em formato inválido",
                   "Cadastrar corretamente o Número de Processo de Despesa. ");
        // Deals with the id 0 only; a null person was already reported in the first pass.
        if (!q.valor(2).isNull() && q.valor(2).toLongLong() == 0)
            insere(" - Pessoa contratada não informada",
                   "Cadastrar corretamente a Pessoa Física/Jurídica. ");
        const QString recibo = q.texto(1);
        // Skips the rest of the row, which is harmless while the receipt is the last check. A new
        // check has to go above this point, or contracts without a receipt would miss it.
        if (recibo.trimmed().isEmpty()) continue;
        const std::optional<double> n = numero(recibo);
        // "abc" holds no number and gets the format message; "1e3" reads as 1000 and goes on to
        // the size test, which has a message of its own.
        if (!n)
            insere(" - Número do recibo do Anexo 38 em formato inválido",
                   "Cadastrar corretamente o Número do Recibo do Anexo 38 no formato de número. ");
        else if (!ValidaLimiteLong(*n))
            insere(
                " - Número do recibo do Anexo 38 em formato inválido, valor maior que o permitido.",
                "Cadastrar corretamente o Número do Recibo do Anexo 38 no formato de número. ");
    }
}

} // namespace

// The order of the two calls is the order in which their problems are added to the list.
void Critica13(ContextoCritica& c)
{
    aditivos(c);
    contratos(c);
}

void LimpaAditivos13(ContextoCritica& c)
{
    // Matches null periods only, so a blank one stays, unlike in the deletion that aditivos makes.
    // The text is built once, on the first call, and reused afterwards.
    static const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 IS NULL")
                                   .arg(Identificador(Descricao13::Aditivos().nome),
                                        Identificador(Descricao13::Aditivos().periodo));
    c.banco.executa(sql);
}
