/*
 * Writes agreements, their amendments and their executions to the body database, one table for
 * each. An insert or update turns the caller's texts into bound values, pairs them with a column
 * list and runs one parameterised statement inside GravaOuMostraErro, under a message that names
 * the operation. Insert and update share the column lists and value builders, so the two orders
 * must stay in step. Amendments and executions carry the idMovimento of their agreement, which is
 * why deleting an agreement first looks for rows in both tables. The database and the open period
 * come from Estado(), so both must be set beforehand.
 */
#include "Anexo21.h"

#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Auxiliares.h"
#include "shell/Estado.h"
#include "store/ValoresBanco.h"

namespace {

// Asked for again at each use and not kept, so a statement goes to the database that is current
// when it runs.
const Banco& orgao()
{
    return Estado().BancoOrgao;
}

// The inserts, updates and row checks take the table names from these constants, but the three
// DELETE statements spell them out in their SQL. Renaming a table means changing both places.
const QString TabelaConvenio = QStringLiteral("tabAnexo21Movimento");
const QString TabelaAditivo = QStringLiteral("tabAnexo21Aditivos");
const QString TabelaExecucao = QStringLiteral("tabAnexo21Execucao");

// Columns 4 to 16 of an agreement: what an update writes.
const QStringList& colunasConvenio()
{
    // The order here is the order of valoresConvenio, since values are bound by position:
    // CNPJRecebedor is first in both and DataPublicacao thirteenth in both. A column added in one
    // place only would leave the counts unequal. The id, the period and the process number are
    // absent, which keeps an update from touching them.
    static const QStringList c = {
        QStringLiteral("CNPJRecebedor"),   QStringLiteral("NomeRecebedor"),
        QStringLiteral("Objeto"),          QStringLiteral("FonteRecurso01"),
        QStringLiteral("ValorFonte01"),    QStringLiteral("FonteRecurso02"),
        QStringLiteral("ValorFonte02"),    QStringLiteral("FonteRecurso03"),
        QStringLiteral("ValorFonte03"),    QStringLiteral("InicioVigencia"),
        QStringLiteral("TerminoVigencia"), QStringLiteral("DataAssinatura"),
        QStringLiteral("DataPublicacao")};
    return c;
}

// Columns 4 to 9 of an amendment.
const QStringList& colunasAditivo()
{
    // Six names, matched one to one by valoresAditivo. The insert appends idMovimento after these;
    // an update does not write it, so an amendment cannot move to another agreement.
    static const QStringList c = {
        QStringLiteral("Objetivo"),       QStringLiteral("ValorAditivo"),
        QStringLiteral("InicioVigencia"), QStringLiteral("TerminoVigencia"),
        QStringLiteral("DataAssinatura"), QStringLiteral("DataPublicacao")};
    return c;
}

// Columns 3 to 9 of an execution.
const QStringList& colunasExecucao()
{
    // The names go into the SQL as written, so ValoRepasse keeps its spelling unless the table's
    // column changes too. The order is that of valoresExecucao.
    static const QStringList c = {
        QStringLiteral("CodigoContaEspecifica"), QStringLiteral("DataEntregaRecurso"),
        QStringLiteral("ValoRepasse"),           QStringLiteral("RecApliFinanceira"),
        QStringLiteral("ValorExecutado"),        QStringLiteral("DataRecSaldo"),
        QStringLiteral("DataPrestContas")};
    return c;
}

QVariantList valoresConvenio(const QString& cnpjRecebedor, const QString& nomeRecebedor,
                             const QString& objeto, const QString& fonteRecurso01,
                             const QString& valorFonte01, const QString& fonteRecurso02,
                             const QString& valorFonte02, const QString& fonteRecurso03,
                             const QString& valorFonte03, const QString& inicioVigencia,
                             const QString& terminoVigencia, const QString& dataAssinatura,
                             const QString& dataPublicacao)
{
    // The helper chosen for a field decides what a missing entry becomes. With only the first
    // source filled in, valorFonte02 and valorFonte03 are bound as 0. The dates inicioVigencia and
    // terminoVigencia use the stricter ParametroData, while signature and publication may be
    // absent and use ParametroDataOuNulo.
    return {ParametroTexto(cnpjRecebedor),
            ParametroTexto(nomeRecebedor),
            ParametroTexto(objeto),
            ParametroTexto(fonteRecurso01),
            ParametroValor(valorFonte01),
            ParametroTexto(fonteRecurso02),
            ParametroValorOuZero(valorFonte02),
            ParametroTexto(fonteRecurso03),
            ParametroValorOuZero(valorFonte03),
            ParametroData(inicioVigencia),
            ParametroData(terminoVigencia),
            ParametroDataOuNulo(dataAssinatura),
            ParametroDataOuNulo(dataPublicacao)};
}

QVariantList valoresAditivo(const QString& objetivo, const QString& valorAditivo,
                            const QString& inicioVigencia, const QString& terminoVigencia,
                            const QString& dataAssinatura, const QString& dataPublicacao)
{
    // The amount and the first two dates refuse text of the wrong kind; the last two dates are
    // optional. A refusal here ends the calling lambda before its statement runs.
    return {ParametroTexto(objetivo),
            ParametroValor(valorAditivo),
            ParametroData(inicioVigencia),
            ParametroData(terminoVigencia),
            ParametroDataOuNulo(dataAssinatura),
            ParametroDataOuNulo(dataPublicacao)};
}

QVariantList valoresExecucao(const QString& codigoContaEspecifica,
                             const QString& dataEntregaRecurso, const QString& valoRepasse,
                             const QString& recApliFinanceira, const QString& valorExecutado,
                             const QString& dataRecSaldo, const QString& dataPrestContas)
{
    // valorExecutado is the one amount here that is not replaced by 0 when it cannot be read. So
    // "abc" as recApliFinanceira still stores the row, with 0, but as valorExecutado it refuses
    // the row.
    return {ParametroTexto(codigoContaEspecifica), ParametroData(dataEntregaRecurso),
            ParametroValorOuZero(valoRepasse),     ParametroValorOuZero(recApliFinanceira),
            ParametroValor(valorExecutado),        ParametroDataOuNulo(dataRecSaldo),
            ParametroDataOuNulo(dataPrestContas)};
}

bool temLinhas(const QString& tabela, const QVariant& idMovimento)
{
    // The query selects the constant 1, which cannot be NULL, so a null result means that no row
    // matched. LIMIT 1 stops at the first match because existence is all that is asked. A table
    // name cannot be a bound parameter, so it enters the text through Identificador, while the id
    // is bound.
    return !orgao()
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE idMovimento = ? LIMIT 1")
                             .arg(Identificador(tabela)),
                         {idMovimento})
                .isNull();
}

} // namespace

bool InsereConvenio(const QString& numeroProcesso, const QString& cnpjRecebedor,
                    const QString& nomeRecebedor, const QString& objeto,
                    const QString& fonteRecurso01, const QString& valorFonte01,
                    const QString& fonteRecurso02, const QString& valorFonte02,
                    const QString& fonteRecurso03, const QString& valorFonte03,
                    const QString& inicioVigencia, const QString& terminoVigencia,
                    const QString& dataAssinatura, const QString& dataPublicacao)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro Ao Tentar Inserir Dados da Formalização no Banco de Dados"), [&] {
            // Converted before the new code is asked for, so an unreadable amount or date stops
            // the insert at this point.
            QVariantList valores =
                valoresConvenio(cnpjRecebedor, nomeRecebedor, objeto, fonteRecurso01, valorFonte01,
                                fonteRecurso02, valorFonte02, fonteRecurso03, valorFonte03,
                                inicioVigencia, terminoVigencia, dataAssinatura, dataPublicacao);
            // A braced list is evaluated left to right, and its order must be that of the three
            // names put before colunasConvenio() in the statement. With the thirteen values
            // appended below, the row has sixteen.
            QVariantList todos{ProximoCodigoGravacao(TabelaConvenio, QStringLiteral("idMovimento")),
                               Estado().BimReferenciaAtual, ParametroTexto(numeroProcesso)};
            todos << valores;
            orgao().executa(
                SqlInsercao(TabelaConvenio, QStringList{QStringLiteral("idMovimento"),
                                                        QStringLiteral("BimReferencia"),
                                                        QStringLiteral("NumeroProcesso")} +
                                                colunasConvenio()),
                todos);
            return true;
        });
}

bool AtualizaConvenio(const QString& idMovimento, const QString& cnpjRecebedor,
                      const QString& nomeRecebedor, const QString& objeto,
                      const QString& fonteRecurso01, const QString& valorFonte01,
                      const QString& fonteRecurso02, const QString& valorFonte02,
                      const QString& fonteRecurso03, const QString& valorFonte03,
                      const QString& inicioVigencia, const QString& terminoVigencia,
                      const QString& dataAssinatura, const QString& dataPublicacao)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro Ao Tentar Atualizar Dados da Formalização no Banco de Dados"), [&] {
            QVariantList valores =
                valoresConvenio(cnpjRecebedor, nomeRecebedor, objeto, fonteRecurso01, valorFonte01,
                                fonteRecurso02, valorFonte02, fonteRecurso03, valorFonte03,
                                inicioVigencia, terminoVigencia, dataAssinatura, dataPublicacao);
            // The id is added last because the WHERE follows the SET list in the statement:
            // thirteen column values fill the first placeholders and the id the fourteenth.
            valores << ParametroInteiro(idMovimento);
            orgao().executa(
                SqlAtualizacao(TabelaConvenio, colunasConvenio(), QStringLiteral("idMovimento")),
                valores);
            return true;
        });
}

// Answers false in two different cases, a refusal after its notice and a failure after the error
// box, so a caller cannot tell them apart by the result.
bool ExcluiConvenio(const QString& idMovimento)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar deletar dados da formalização do Banco de Dados"), [&] {
            const QVariant id = ParametroInteiro(idMovimento);
            QString aviso;
            // Both tables are checked before anything is shown, so an agreement with amendments
            // and executions gets one message with two lines. Each notice ends in a carriage
            // return, which separates them.
            if (temLinhas(TabelaAditivo, id)) aviso += AvisoAditivosConvenio;
            if (temLinhas(TabelaExecucao, id)) aviso += AvisoExecucoesConvenio;
            if (!aviso.isEmpty()) {
                MostraMensagem(aviso);
                return false;
            }
            orgao().executa(QStringLiteral("DELETE FROM tabAnexo21Movimento WHERE idMovimento = ?"),
                            {id});
            return true;
        });
}

bool InsereAditivoConvenio(const QString& idMovimento, const QString& numeroTermo,
                           const QString& objetivo, const QString& valorAditivo,
                           const QString& inicioVigencia, const QString& terminoVigencia,
                           const QString& dataAssinatura, const QString& dataPublicacao)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar inserir dados do aditvo no Banco de Dados"), [&] {
            // Read first, so that an agreement id that is no number stops the insert before a new
            // idAditivo is asked for.
            const QVariant movimento = ParametroInteiro(idMovimento);
            QVariantList todos{ProximoCodigoGravacao(TabelaAditivo, QStringLiteral("idAditivo")),
                               Estado().BimReferenciaAtual, ParametroTexto(numeroTermo)};
            // The agreement id closes the list because idMovimento is the last column named below:
            // three leading values, six from valoresAditivo and the id make ten.
            todos << valoresAditivo(objetivo, valorAditivo, inicioVigencia, terminoVigencia,
                                    dataAssinatura, dataPublicacao)
                  << movimento;
            orgao().executa(
                SqlInsercao(TabelaAditivo, QStringList{QStringLiteral("idAditivo"),
                                                       QStringLiteral("BimReferencia"),
                                                       QStringLiteral("NumeroTermo")} +
                                               colunasAditivo() +
                                               QStringList{QStringLiteral("idMovimento")}),
                todos);
            return true;
        });
}

bool AtualizaAditivoConvenio(const QString& idAditivo, const QString& objetivo,
                             const QString& valorAditivo, const QString& inicioVigencia,
                             const QString& terminoVigencia, const QString& dataAssinatura,
                             const QString& dataPublicacao)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar atualizar dados do aditvo no Banco de Dados"), [&] {
            QVariantList valores = valoresAditivo(objetivo, valorAditivo, inicioVigencia,
                                                  terminoVigencia, dataAssinatura, dataPublicacao);
            valores << ParametroInteiro(idAditivo);
            orgao().executa(
                SqlAtualizacao(TabelaAditivo, colunasAditivo(), QStringLiteral("idAditivo")),
                valores);
            return true;
        });
}

bool ExcluiAditivoConvenio(const QString& idAditivo)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar deletar dados do aditivo do Banco de Dados"), [&] {
            // No lookup comes first, unlike in ExcluiConvenio: no other table used here refers to
            // an amendment.
            orgao().executa(QStringLiteral("DELETE FROM tabAnexo21Aditivos WHERE idAditivo = ?"),
                            {ParametroInteiro(idAditivo)});
            return true;
        });
}

bool InsereExecucaoConvenio(const QString& idMovimento, const QString& codigoContaEspecifica,
                            const QString& dataEntregaRecurso, const QString& valoRepasse,
                            const QString& recApliFinanceira, const QString& valorExecutado,
                            const QString& dataRecSaldo, const QString& dataPrestContas)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar inserir dados da execução do Banco de Dados"), [&] {
            const QVariant movimento = ParametroInteiro(idMovimento);
            // An execution has no number of its own, so only two values precede the seven columns:
            // the new id and the open period. idMovimento follows as the tenth.
            QVariantList todos{ProximoCodigoGravacao(TabelaExecucao, QStringLiteral("idExecucao")),
                               Estado().BimReferenciaAtual};
            todos << valoresExecucao(codigoContaEspecifica, dataEntregaRecurso, valoRepasse,
                                     recApliFinanceira, valorExecutado, dataRecSaldo,
                                     dataPrestContas)
                  << movimento;
            orgao().executa(
                SqlInsercao(TabelaExecucao, QStringList{QStringLiteral("idExecucao"),
                                                        QStringLiteral("BimReferencia")} +
                                                colunasExecucao() +
                                                QStringList{QStringLiteral("idMovimento")}),
                todos);
            return true;
        });
}

bool AtualizaExecucaoConvenio(const QString& idExecucao, const QString& codigoContaEspecifica,
                              const QString& dataEntregaRecurso, const QString& valoRepasse,
                              const QString& recApliFinanceira, const QString& valorExecutado,
                              const QString& dataRecSaldo, const QString& dataPrestContas)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar atualizar dados da execução do Banco de Dados"), [&] {
            // The builder is the one the insert uses, so blank and unreadable entries are treated
            // by the same rules in both.
            QVariantList valores =
                valoresExecucao(codigoContaEspecifica, dataEntregaRecurso, valoRepasse,
                                recApliFinanceira, valorExecutado, dataRecSaldo, dataPrestContas);
            valores << ParametroInteiro(idExecucao);
            orgao().executa(
                SqlAtualizacao(TabelaExecucao, colunasExecucao(), QStringLiteral("idExecucao")),
                valores);
            return true;
        });
}

bool ExcluiExecucaoConvenio(const QString& idExecucao)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar deletar dados da execução do Banco de Dados"), [&] {
            // The id is converted inside the lambda, so a text that is no number is reported under
            // this routine's own message.
            orgao().executa(QStringLiteral("DELETE FROM tabAnexo21Execucao WHERE idExecucao = ?"),
                            {ParametroInteiro(idExecucao)});
            return true;
        });
}
