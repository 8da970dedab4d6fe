/*
 * Stores vehicles and the three kinds of origin they come from (acquisition, rental, cession),
 * copies origins with their vehicles from the previous bimester into the open one, and checks the
 * entries before they are stored. The kinds share one implementation: an Origem record supplies
 * table, columns, situacao code and messages to the helpers that do the work. A vehicle refers to
 * its origin by situacao and idOrigem together, so deleting and copying have to use both. The
 * inserts and updates do not call the Valida functions; running those first is up to the caller.
 */
#include "Anexo28.h"

#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Auxiliares.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"
#include "store/ValoresBanco.h"

#include <QDate>
#include <QSet>
#include <QStringList>

namespace {

const Banco& orgao()
{
    return Estado().BancoOrgao;
}

const QChar CR(13);

// What tells the three kinds of origin apart.
struct Origem
{
    QString tabela;
    QString colunaId;
    // The first two must be the id and BimReferencia: importa writes these itself and copies from
    // the third on with mid(2). processoOrigem must be present too, since importa looks it up by
    // name.
    QStringList colunas;     // every column, in table order
    // Id, period and processoOrigem are left out, so an update cannot move an origin to another
    // bimester or process. The order is that of the values given by the matching Atualiza
    // function.
    QStringList atualizadas; // what an update writes
    // The value that vehicles of this kind carry in their situacao column. New ids are asked for
    // table by table, so acquisition 5 and rental 5 may both exist, and only this code tells their
    // vehicles apart.
    int situacao;
    QString avisoVeiculos; // refusal of a delete
    QString erroInsere, erroAtualiza, erroExclui, erroImporta;
};

const Origem& aquisicao()
{
    // The fields are filled by position: the last five texts are the delete notice and then the
    // insert, update, delete and import errors. They are all strings, so a swap would compile and
    // show up only as the wrong message.
    static const Origem o{
        QStringLiteral("tabAnexo28Aquisicao"),
        QStringLiteral("idAquisicao"),
        {QStringLiteral("idAquisicao"), QStringLiteral("BimReferencia"),
         QStringLiteral("processoOrigem"), QStringLiteral("cnpj"), QStringLiteral("nomeContratado"),
         QStringLiteral("dataAquisicao"), QStringLiteral("valorAquisicao")},
        {QStringLiteral("cnpj"), QStringLiteral("nomeContratado"), QStringLiteral("dataAquisicao"),
         QStringLiteral("valorAquisicao")},
        SituacaoVeiculo::Aquisicao,
        QStringLiteral("Existem veiculos relacionados com a Aquisição."),
        QStringLiteral("Erro ao tentar Inserir Dados da Aquisição no Banco de Dados."),
        QStringLiteral("Erro ao tentar Atualizar Dados da Aquisição no Banco de Dados."),
        QStringLiteral("Erro ao tentar Excluir Dados da Aquisição no Banco de Dados."),
        QStringLiteral("Erro ao tentar Importar Dados das Aquisições do Bimestre Anterior")};
    return o;
}

const Origem& locacao()
{
    // Nine columns, of which an update writes the last six. InsereLocacao and AtualizaLocacao list
    // their values in exactly these two orders, contract date before start and end.
    static const Origem o{
        QStringLiteral("tabAnexo28Locacao"),
        QStringLiteral("idLocacao"),
        {QStringLiteral("idLocacao"), QStringLiteral("BimReferencia"),
         QStringLiteral("processoOrigem"), QStringLiteral("cnpj"), QStringLiteral("nomeLocatario"),
         QStringLiteral("dataContrato"), QStringLiteral("inicioLocacao"),
         QStringLiteral("terminoLocacao"), QStringLiteral("valorLocacao")},
        {QStringLiteral("cnpj"), QStringLiteral("nomeLocatario"), QStringLiteral("dataContrato"),
         QStringLiteral("inicioLocacao"), QStringLiteral("terminoLocacao"),
         QStringLiteral("valorLocacao")},
        SituacaoVeiculo::Locacao,
        QStringLiteral("Existem veiculos relacionados com a Locação."),
        QStringLiteral("Erro ao tentar Inserir Dados da Locação no Banco de Dados."),
        QStringLiteral("Erro ao tentar Atualizar Dados da Locação no Banco de Dados."),
        QStringLiteral("Erro ao tentar Delete Dados da Locação no Banco de Dados."),
        QStringLiteral("Erro ao tentar importar dados das locações do bimestre anteriror")};
    return o;
}

const Origem& cessao()
{
    // The one kind without an amount: seven columns ending in the two dates. The party's columns
    // are called CNPJCedente and orgaoCedente here, so code shared by the kinds must not count on
    // a column named cnpj.
    static const Origem o{
        QStringLiteral("tabAnexo28Cessao"),
        QStringLiteral("idCessao"),
        {QStringLiteral("idCessao"), QStringLiteral("BimReferencia"),
         QStringLiteral("processoOrigem"), QStringLiteral("CNPJCedente"),
         QStringLiteral("orgaoCedente"), QStringLiteral("inicioCessao"),
         QStringLiteral("terminoCessao")},
        {QStringLiteral("CNPJCedente"), QStringLiteral("orgaoCedente"),
         QStringLiteral("inicioCessao"), QStringLiteral("terminoCessao")},
        SituacaoVeiculo::Cessao,
        QStringLiteral("Existem veiculos relacionados com a Cessão."),
        QStringLiteral("Erro ao tentar Inserir Dados da Cessão no Banco de Dados."),
        QStringLiteral("Erro ao tentar Atualizar Dados da Cessão no Banco de Dados."),
        QStringLiteral("Erro ao tentar Excluir Dados da Cessão no Banco de Dados."),
        QStringLiteral("Erro ao tentar importar dados das cessão do bimestre anterior")};
    return o;
}

const QString TabelaVeiculo = QStringLiteral("tabAnexo28Veiculo");

const QStringList& colunasVeiculo()
{
    // Positions matter here as well as names: colunasProprias takes everything from index 5 and
    // importa everything from index 3. A column put in front of idEspecie would shift these cuts,
    // and the leading values in InsereVeiculo and importa would have to change with it.
    static const QStringList c = {QStringLiteral("idVeiculo"),      QStringLiteral("idOrigem"),
                                  QStringLiteral("BimReferencia"),  QStringLiteral("situacao"),
                                  QStringLiteral("processoOrigem"), QStringLiteral("idEspecie"),
                                  QStringLiteral("idTipo"),         QStringLiteral("idMarcaModelo"),
                                  QStringLiteral("anoFabricacao"),  QStringLiteral("placa"),
                                  QStringLiteral("renavam"),        QStringLiteral("idCombustivel"),
                                  QStringLiteral("tanque"),         QStringLiteral("idCategoria")};
    return c;
}

// The vehicle's own columns, which an update writes (species to category).
QStringList colunasProprias()
{
    // Skips idVeiculo, idOrigem, BimReferencia, situacao and processoOrigem at indexes 0 to 4,
    // which leaves nine names.
    return colunasVeiculo().mid(5);
}

// The bound values of a vehicle's own columns (species to category).
QVariantList proprios(const QString& idEspecie, const QString& idTipo, const QString& idMarcaModelo,
                      const QString& anoFabricacao, const QString& placa, const QString& renavam,
                      const QString& idCombustivel, const QString& tanque,
                      const QString& idCategoria)
{
    // Nine values in the order of colunasProprias. The ids of species, type, model, fuel and
    // category go through the OuNulo helper, so a vehicle can be written with one of them not
    // chosen. Year, plate and renavam are bound as texts and not as numbers.
    return {ParametroInteiroOuNulo(idEspecie),
            ParametroInteiroOuNulo(idTipo),
            ParametroInteiroOuNulo(idMarcaModelo),
            ParametroTexto(anoFabricacao),
            ParametroTexto(placa),
            ParametroTexto(renavam),
            ParametroInteiroOuNulo(idCombustivel),
            ParametroNumero(tanque),
            ParametroInteiroOuNulo(idCategoria)};
}

// The insert of an origin row: `valores` gives every column, in table order.
template <typename F> bool insere(const Origem& o, F&& valores)
{
    // valores is called inside the lambda, so a conversion that throws does so under the same
    // error message as a failing statement, and the statement is then not run.
    return GravaOuMostraErro(o.erroInsere, [&] {
        orgao().executa(SqlInsercao(o.tabela, o.colunas), valores());
        return true;
    });
}

// The update of an origin row: `valores` gives the columns an update writes, and
// the id closes the list for the WHERE.
template <typename F> bool atualiza(const Origem& o, const QString& id, F&& valores)
{
    return GravaOuMostraErro(o.erroAtualiza, [&] {
        // The id is appended to this list, so the order of the steps counts. For an acquisition
        // the four column values fill the SET list and the id is the fifth placeholder.
        QVariantList v = valores();
        v << ParametroInteiro(id);
        orgao().executa(SqlAtualizacao(o.tabela, o.atualizadas, o.colunaId), v);
        return true;
    });
}

bool exclui(const Origem& o, const QString& id)
{
    return GravaOuMostraErro(o.erroExclui, [&] {
        const QVariant chave = ParametroInteiro(id);
        // The period is not part of the condition, so vehicles of any bimester hold the origin
        // back. situacao is part of it, since a vehicle of rental 5 must not block the delete of
        // acquisition 5.
        const QVariant veiculo = orgao().escalar(
            QStringLiteral("SELECT idVeiculo FROM tabAnexo28Veiculo WHERE situacao = ? AND "
                           "idOrigem = ? LIMIT 1"),
            {o.situacao, chave});
        if (!veiculo.isNull()) {
            MostraMensagem(o.avisoVeiculos);
            return false;
        }
        // Table and column names cannot be bound, so they enter through Identificador; the key
        // itself stays a parameter.
        orgao().executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                            .arg(Identificador(o.tabela), Identificador(o.colunaId)),
                        {chave});
        return true;
    });
}

Consulta veiculosDaOrigem(const QVariant& idOrigem, const QString& periodo, int situacao)
{
    // All three conditions are needed: idOrigem alone would mix the kinds of origin, and the
    // period keeps the result to the vehicles of one bimester.
    return orgao().consulta(QStringLiteral("SELECT * FROM tabAnexo28Veiculo WHERE idOrigem = ? "
                                           "AND BimReferencia = ? AND situacao = ?"),
                            {idOrigem, periodo, situacao});
}

// Process numbers compare as the stored texts do: blanks at the ends and letter
// case do not count.
QString chaveProcesso(const QString& processo)
{
    // The key serves only for comparing; the stored text is copied unchanged. " 12/2023-A " and
    // "12/2023-a" both give "12/2023-a" and so count as one process.
    return processo.trimmed().toCaseFolded();
}

// Copies the origins of one kind, each with its vehicles, into the open bimester. Running it again
// right after a complete copy adds nothing: the process numbers copied the first time are then in
// existentes, and each origin is counted in origensJaExistentes.
ResultadoCopiaAnexo28 importa(const Origem& o)
{
    ResultadoCopiaAnexo28 r;
    // Read once, so all rows of a copy get the same period. With 202401 open, anterior is 202306.
    const QString atual = Estado().BimReferenciaAtual;
    const QString anterior = BimestreAnteriorAnexo28(atual);
    try {
        // Origins and vehicles must go in together: an origin left without its vehicles would be
        // skipped by the next run, since its process number would already be there.
        Transacao transacao(orgao());
        // What the open bimester held before this copy: origins copied earlier (or
        // typed again) are left out, and so are their vehicles.
        QSet<QString> existentes;
        Consulta ja = orgao().consulta(QStringLiteral("SELECT processoOrigem FROM %1 WHERE "
                                                      "BimReferencia = ?")
                                           .arg(Identificador(o.tabela)),
                                       {atual});
        for (; !ja.eof(); ja.proximo())
            existentes.insert(chaveProcesso(ja.texto(0)));

        const QString sqlOrigem = SqlInsercao(o.tabela, o.colunas);
        const QString sqlVeiculo = SqlInsercao(TabelaVeiculo, colunasVeiculo());
        Consulta origens = orgao().consulta(
            QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = ?").arg(Identificador(o.tabela)),
            {anterior});
        for (; !origens.eof(); origens.proximo()) {
            // The set is not added to while copying, so two origins of the earlier bimester with
            // the same process number are both copied.
            if (existentes.contains(
                    chaveProcesso(origens.texto(QStringLiteral("processoOrigem"))))) {
                ++r.origensJaExistentes;
                continue;
            }
            // Asked for anew for each origin, after the inserts of the one before have run. The
            // new id is kept because the copied vehicles must point at it and not at the old
            // origin.
            const int novaOrigem = ProximoCodigoGravacao(o.tabela, o.colunaId);
            QVariantList valores{novaOrigem, atual};
            // mid(2) leaves out the id and the period given above. Values are read by column name,
            // so the order in which SELECT * returns them does not matter.
            for (const QString& c : o.colunas.mid(2))
                valores << origens.valor(c);
            orgao().executa(sqlOrigem, valores);
            ++r.origensCopiadas;

            // Looks up by the old origin's id and period, not by novaOrigem, which has no vehicles
            // yet.
            Consulta veiculos = veiculosDaOrigem(
                origens.valor(o.colunaId),
                origens.valor(QStringLiteral("BimReferencia")).toString(), o.situacao);
            for (; !veiculos.eof(); veiculos.proximo()) {
                QVariantList v{ProximoCodigoGravacao(TabelaVeiculo, QStringLiteral("idVeiculo")),
                               novaOrigem, atual};
                // Id, origin and period are new; the remaining eleven columns, from situacao on,
                // are taken over as they stand.
                for (const QString& c : colunasVeiculo().mid(3))
                    v << veiculos.valor(c);
                orgao().executa(sqlVeiculo, v);
                ++r.veiculosCopiados;
            }
        }
        // Reached only when every row has been written; an exception anywhere above leaves the
        // block without confirming.
        transacao.confirma();
    } catch (...) {
        MostraErro(o.erroImporta);
        // A fresh result and not r: the counters in r may already be above 0 for rows that were
        // never confirmed.
        return ResultadoCopiaAnexo28{false, 0, 0, 0};
    }
    return r;
}

// --- checks ---

bool vazio(const QString& t)
{
    return t.trimmed().isEmpty();
}

// An id that is "0" or no number (blank included).
bool idFalho(const QString& t)
{
    // The comparison is made after trimming, so " 0 " fails just as "0" does. The vehicle check
    // uses this for the tank's capacity too, where a 0 is refused in the same way.
    return t.trimmed() == QLatin1String("0") || !EhNumero(t);
}

bool dataFalha(const QString& t)
{
    return vazio(t) || !EhData(t);
}

// The number of the contracted party: a CPF when 11 characters are left without
// "-", "/" and ".", a CNPJ when 14; any other count is not judged here.
void criticaCpfCnpj(QString& m, const QString& documento, const QString& processo)
{
    // The characters are counted on a stripped copy, while the validators get the text as typed.
    // "000.000.000-00" has 14 characters before stripping and 11 after, so it is taken for a CPF;
    // counting the raw text would take it for a CNPJ.
    QString sem = documento;
    sem.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.'));
    if (sem.size() == 11) {
        QString cpf = documento;
        if (!ValidaCPF(cpf))
            m += QStringLiteral("*Número do CPF inválido. Cessão de processo : ") + processo;
    } else if (sem.size() == 14) {
        QString cnpj = documento;
        // ValidaCNPJ reports a refusal by an empty text, while ValidaCPF answers yes or no, hence
        // the two different tests.
        if (ValidaCNPJ(cnpj).isEmpty())
            m += QStringLiteral("*Número do CNPJ inválido. Cessão de processo : ") + processo;
    }
}

// The items every kind of origin checks first: its id, the period, the process
// number and the party's CPF or CNPJ.
void criticaOrigem(QString& m, const QString& id, const QString& itemId,
                   const QString& bimReferencia, const QString& processoOrigem,
                   const QString& documento, const QString& itemDocumento)
{
    // A failing item is added to m and the checks go on, so m gathers the whole list and not just
    // the first item.
    if (idFalho(id)) m += itemId + CR;
    if (vazio(bimReferencia)) m += QStringLiteral("*Bimestre de referência.") + CR;
    if (vazio(processoOrigem)) m += QStringLiteral("*Número do Processo de Origem.") + CR;
    // A blank number gives only the item for a missing one; the CPF or CNPJ test runs when there
    // is something to judge.
    if (vazio(documento))
        m += itemDocumento + CR;
    else
        criticaCpfCnpj(m, documento, processoOrigem);
}

} // namespace

// --- Store ---

bool InsereAquisicao(const QString& idAquisicao, const QString& bimReferencia,
                     const QString& processoOrigem, const QString& cnpj,
                     const QString& nomeContratado, const QString& dataAquisicao,
                     const QString& valorAquisicao)
{
    // The id and the period come from the caller here, whereas the copy asks for a new id and
    // takes the period from Estado(). The seven values follow the colunas of aquisicao().
    return insere(aquisicao(), [&] {
        return QVariantList{ParametroInteiro(idAquisicao),  ParametroTexto(bimReferencia),
                            ParametroTexto(processoOrigem), ParametroTexto(cnpj),
                            ParametroTexto(nomeContratado), ParametroData(dataAquisicao),
                            ParametroValor(valorAquisicao)};
    });
}

// The two unnamed parameters stand where InsereAquisicao has the period and the process number.
// They are accepted and not written, so both functions can be given the same arguments.
bool AtualizaAquisicao(const QString& idAquisicao, const QString&, const QString&,
                       const QString& cnpj, const QString& nomeContratado,
                       const QString& dataAquisicao, const QString& valorAquisicao)
{
    return atualiza(aquisicao(), idAquisicao, [&] {
        return QVariantList{ParametroTexto(cnpj), ParametroTexto(nomeContratado),
                            ParametroData(dataAquisicao), ParametroValor(valorAquisicao)};
    });
}

bool ExcluiAquisicao(const QString& idAquisicao)
{
    return exclui(aquisicao(), idAquisicao);
}

bool InsereLocacao(const QString& idLocacao, const QString& bimReferencia,
                   const QString& processoOrigem, const QString& cnpj, const QString& nomeLocatario,
                   const QString& dataContrato, const QString& inicioLocacao,
                   const QString& terminoLocacao, const QString& valorLocacao)
{
    return insere(locacao(), [&] {
        return QVariantList{ParametroInteiro(idLocacao),    ParametroTexto(bimReferencia),
                            ParametroTexto(processoOrigem), ParametroTexto(cnpj),
                            ParametroTexto(nomeLocatario),  ParametroData(dataContrato),
                            ParametroData(inicioLocacao),   ParametroData(terminoLocacao),
                            ParametroValor(valorLocacao)};
    });
}

bool AtualizaLocacao(const QString& idLocacao, const QString&, const QString&, const QString& cnpj,
                     const QString& nomeLocatario, const QString& dataContrato,
                     const QString& inicioLocacao, const QString& terminoLocacao,
                     const QString& valorLocacao)
{
    // The lambda gives six values and atualiza appends idLocacao as the seventh. The period and
    // the process number passed in are not used.
    return atualiza(locacao(), idLocacao, [&] {
        return QVariantList{ParametroTexto(cnpj),          ParametroTexto(nomeLocatario),
                            ParametroData(dataContrato),   ParametroData(inicioLocacao),
                            ParametroData(terminoLocacao), ParametroValor(valorLocacao)};
    });
}

bool ExcluiLocacao(const QString& idLocacao)
{
    return exclui(locacao(), idLocacao);
}

bool InsereCessao(const QString& idCessao, const QString& bimReferencia,
                  const QString& processoOrigem, const QString& cnpjCedente,
                  const QString& orgaoCedente, const QString& inicioCessao,
                  const QString& terminoCessao)
{
    // cnpjCedente and orgaoCedente take the places that the party's number and name have in the
    // other two kinds.
    return insere(cessao(), [&] {
        return QVariantList{ParametroInteiro(idCessao),     ParametroTexto(bimReferencia),
                            ParametroTexto(processoOrigem), ParametroTexto(cnpjCedente),
                            ParametroTexto(orgaoCedente),   ParametroData(inicioCessao),
                            ParametroData(terminoCessao)};
    });
}

bool AtualizaCessao(const QString& idCessao, const QString&, const QString&,
                    const QString& cnpjCedente, const QString& orgaoCedente,
                    const QString& inicioCessao, const QString& terminoCessao)
{
    return atualiza(cessao(), idCessao, [&] {
        return QVariantList{ParametroTexto(cnpjCedente), ParametroTexto(orgaoCedente),
                            ParametroData(inicioCessao), ParametroData(terminoCessao)};
    });
}

bool ExcluiCessao(const QString& idCessao)
{
    return exclui(cessao(), idCessao);
}

bool InsereVeiculo(const QString& idVeiculo, const QString& idOrigem, const QString& bimReferencia,
                   const QString& situacao, const QString& processoOrigem, const QString& idEspecie,
                   const QString& idTipo, const QString& idMarcaModelo,
                   const QString& anoFabricacao, const QString& placa, const QString& renavam,
                   const QString& idCombustivel, const QString& tanque, const QString& idCategoria)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar Inserir Dados do Veiculo no Banco de Dados."), [&] {
            // These five values tie the vehicle to its origin: idOrigem says which row, and
            // situacao in which of the three tables. An update does not write them.
            QVariantList valores{ParametroInteiro(idVeiculo), ParametroInteiro(idOrigem),
                                 ParametroTexto(bimReferencia), ParametroInteiro(situacao),
                                 ParametroTexto(processoOrigem)};
            valores << proprios(idEspecie, idTipo, idMarcaModelo, anoFabricacao, placa, renavam,
                                idCombustivel, tanque, idCategoria);
            orgao().executa(SqlInsercao(TabelaVeiculo, colunasVeiculo()), valores);
            return true;
        });
}

// The four unnamed parameters are origin, period, situacao and process number. Since they are not
// written, a vehicle stays with its origin; moving it takes a delete and a new insert.
bool AtualizaVeiculo(const QString& idVeiculo, const QString&, const QString&, const QString&,
                     const QString&, const QString& idEspecie, const QString& idTipo,
                     const QString& idMarcaModelo, const QString& anoFabricacao,
                     const QString& placa, const QString& renavam, const QString& idCombustivel,
                     const QString& tanque, const QString& idCategoria)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar Atualizar Dados do Veiculo no Banco de Dados."), [&] {
            QVariantList valores = proprios(idEspecie, idTipo, idMarcaModelo, anoFabricacao, placa,
                                            renavam, idCombustivel, tanque, idCategoria);
            valores << ParametroInteiro(idVeiculo);
            orgao().executa(
                SqlAtualizacao(TabelaVeiculo, colunasProprias(), QStringLiteral("idVeiculo")),
                valores);
            return true;
        });
}

bool ExcluiVeiculo(const QString& idVeiculo)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar Excluir Dados do Veiculo no Banco de Dados."), [&] {
            // No table used here refers to a vehicle, so unlike an origin it is deleted without a
            // lookup.
            orgao().executa(QStringLiteral("DELETE FROM tabAnexo28Veiculo WHERE idVeiculo = ?"),
                            {ParametroInteiro(idVeiculo)});
            return true;
        });
}

// --- Copy ---

QString BimestreAnteriorAnexo28(const QString& periodo)
{
    // A period is a four-digit year followed by the bimester, 01 to 06, so the one before 01 is 06
    // of the year before: "202401" gives 2023 and "06", that is "202306".
    if (periodo.endsWith(QLatin1String("01")))
        return QString::number(periodo.left(4).toInt() - 1) + QStringLiteral("06");
    // Within a year the period is lowered as one number: "202404" becomes "202403". This holds
    // because 01 has been dealt with above; otherwise "202401" would become "202400".
    return QString::number(periodo.toLongLong() - 1);
}

// An empty result is not the same as nullopt: an origin without vehicles gives a Consulta with no
// rows, while nullopt tells that the lookup failed and the error has been shown.
std::optional<Consulta> LocalizaVeiculosOrigem(const QString& idOrigem,
                                               const QString& bimReferencia,
                                               const QString& situacao)
{
    try {
        // The conversions are made inside the try, so one that throws also ends in nullopt.
        return veiculosDaOrigem(ParametroInteiro(idOrigem), bimReferencia,
                                ParametroInteiro(situacao).toInt());
    } catch (...) {
        MostraErro(
            QStringLiteral("Erro ao tentar Localizar Dados das Aquisições do Bimestre Anteriror"));
        return std::nullopt;
    }
}

ResultadoCopiaAnexo28 ImportaAquisicoesBimestreAnterior()
{
    return importa(aquisicao());
}

ResultadoCopiaAnexo28 ImportaLocacoesBimestreAnterior()
{
    return importa(locacao());
}

ResultadoCopiaAnexo28 ImportaCessoesBimestreAnterior()
{
    return importa(cessao());
}

// --- Checks ---

bool ValidaVeiculoAnexo28(const QString& idVeiculo, const QString& idOrigem,
                          const QString& bimReferencia, const QString& situacao,
                          const QString& processoOrigem, const QString& idEspecie,
                          const QString& idTipo, const QString& idMarcaModelo,
                          const QString& anoFabricacao, const QString& placa,
                          const QString& renavam, const QString& idCombustivel,
                          const QString& tanque, const QString& idCategoria)
{
    return ExecutaValidacao(
        QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Veículos."), [&](QString& m) {
            if (idFalho(idVeiculo))
                m += QStringLiteral(" Código de Identificação (id) do Veículo.") + CR;
            if (idFalho(idOrigem))
                m += QStringLiteral(" Código de Identificação (id) da Origem.") + CR;
            if (vazio(bimReferencia)) m += QStringLiteral(" Bimestre de referência.") + CR;
            if (idFalho(situacao))
                m += QStringLiteral(" Situação do Veículo (Aquisição, Locação ou Cessão).") + CR;
            if (vazio(processoOrigem)) m += QStringLiteral(" Número do Processo de Origem.") + CR;
            if (idFalho(idEspecie))
                m += QStringLiteral(" Código de Identificação (id) da Espécie do Veículo.") + CR;
            if (idFalho(idTipo))
                m += QStringLiteral(" Código de Identificação (id) do Tipo do Veículo.") + CR;
            if (idFalho(idMarcaModelo))
                m += QStringLiteral(" Código de Identificação (id) da Marca/Modelo do Veículo.") +
                     CR;

            // The year items end with the plate and no line break.
            if (vazio(anoFabricacao)) {
                m += QStringLiteral(" Ano da Fabricação do Veículo. Placa: ") + placa;
            } else if (EhNumero(anoFabricacao)) {
                // Kept as a double, so that a number too big for 16 bits can still be compared
                // with the limits below: "40000" is over 32767 and throws, while "1998" goes on to
                // the next tests.
                const double ano = NumeroArredondado(anoFabricacao);
                // The year is a 16-bit number: beyond it the check fails on its own error.
                if (ano < -32768 || ano > 32767)
                    throw Erro(TituloPrograma, 6, QStringLiteral("Estouro"));
                if (anoFabricacao.trimmed() == QLatin1String("0000") || ano < 1)
                    m += QStringLiteral(
                             " Ano da Fabricação do Veículo '0000' inválido. Veículo Placa: ") +
                         placa;
                // The limit is the year of the machine's clock: when it shows 2024, a vehicle of
                // 2024 passes and one of 2025 is listed.
                if (ano > QDate::currentDate().year())
                    m += QStringLiteral(
                             " Ano da Fabricação do Veículo maior que o atual. Veículo Placa: ") +
                         placa;
            } else {
                m += QStringLiteral(
                         " Ano da Fabricação do Veículo possui formato inválido. Deve conter "
                         "apenas valores numéricos. Veículo Placa: ") +
                     placa;
            }

            if (vazio(placa)) m += QStringLiteral("*Placa do Veículo.") + CR;
            if (vazio(renavam)) m += QStringLiteral("*Renavam do Veículo.") + CR;
            if (idFalho(idCombustivel))
                m +=
                    QStringLiteral("*Código de Identificação (id) do Combustível do Veículo.") + CR;
            if (idFalho(tanque)) m += QStringLiteral("*Capacidade do Tanque do Veículo.") + CR;
            if (idFalho(idCategoria))
                m += QStringLiteral("*Código de Identificação (id) da Categoria do Veículo.") + CR;
        });
}

bool ValidaAquisicaoAnexo28(const QString& idAquisicao, const QString& bimReferencia,
                            const QString& processoOrigem, const QString& cnpj,
                            const QString& nomeContratado, const QString& dataAquisicao,
                            const QString& valorAquisicao)
{
    return ExecutaValidacao(
        QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Aquisição."), [&](QString& m) {
            criticaOrigem(
                m, idAquisicao, QStringLiteral("*Código de Identificação (id) da Aquisição."),
                bimReferencia, processoOrigem, cnpj, QStringLiteral("*Número do CNPJ ou CPF."));
            if (vazio(nomeContratado)) m += QStringLiteral("*Nome do Contratado.") + CR;
            if (dataFalha(dataAquisicao))
                m += QStringLiteral("*Data do Contrato de Aquisição.") + CR;
            // Only a blank amount is caught at this point; converting the text is left to
            // ParametroValor when the row is stored.
            if (vazio(valorAquisicao)) m += QStringLiteral("*Valor do Contrato de Aquisição.") + CR;
        });
}

bool ValidaLocacaoAnexo28(const QString& idLocacao, const QString& bimReferencia,
                          const QString& processoOrigem, const QString& cnpj,
                          const QString& nomeLocatario, const QString& dataContrato,
                          const QString& inicioLocacao, const QString& terminoLocacao,
                          const QString& valorLocacao)
{
    return ExecutaValidacao(
        QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Locação."), [&](QString& m) {
            criticaOrigem(m, idLocacao, QStringLiteral("*Código de Identificação (id) da Locação."),
                          bimReferencia, processoOrigem, cnpj,
                          QStringLiteral("*Número do CNPJ ou CPF."));
            if (vazio(nomeLocatario)) m += QStringLiteral("*Nome do Locatário.") + CR;
            if (dataFalha(dataContrato)) m += QStringLiteral("*Data do Contrato de Locação.") + CR;
            if (dataFalha(inicioLocacao)) m += QStringLiteral("*Data do Início da Locação.") + CR;
            if (dataFalha(terminoLocacao)) m += QStringLiteral("*Data do Término da Locação.") + CR;
            if (vazio(valorLocacao)) m += QStringLiteral("*Valor do Contrato de Locação.") + CR;
        });
}

bool ValidaCessaoAnexo28(const QString& idCessao, const QString& bimReferencia,
                         const QString& processoOrigem, const QString& cnpjCedente,
                         const QString& orgaoCedente, const QString& inicioCessao,
                         const QString& terminoCessao)
{
    return ExecutaValidacao(
        QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Cessão."), [&](QString& m) {
            // The cedente's number goes through the same CPF or CNPJ test as the party of the
            // other kinds. A cession has no amount, so its own items are the name and the two
            // dates.
            criticaOrigem(m, idCessao, QStringLiteral("*Código de Identificação (id) da Cessão."),
                          bimReferencia, processoOrigem, cnpjCedente,
                          QStringLiteral("*CPF/CNPJ do Cedente."));
            if (vazio(orgaoCedente)) m += QStringLiteral("*Nome do Cedente.") + CR;
            if (dataFalha(inicioCessao)) m += QStringLiteral("*Data do Início da Cessão.") + CR;
            if (dataFalha(terminoCessao)) m += QStringLiteral("*Data do Término da Cessão.") + CR;
        });
}
