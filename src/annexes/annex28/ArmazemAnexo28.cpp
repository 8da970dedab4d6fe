/*
 * Stores, checks and copies the three kinds of vehicle origin (acquisition, lease, cession) and
 * the vehicles that hang on them. The kinds share one set of templates: an Origem record supplies
 * table names and messages, and an EscritorRegistro ties each row field to its column. The
 * window's writes and the copy run inside grava, so their failures arrive as FalhaArmazem28; the
 * import's writes at the end go straight to the writers. A vehicle is tied to its origin by id and
 * situacao together, so an origin has to exist before its vehicles and is kept while any of them
 * remain. The checks only gather missing items into a text and write nothing.
 */
#include "ArmazemAnexo28.h"

#include "annexes/annex28/descricao/DescricaoAnexo28.h"
#include "annexes/frames/ImportaGenericoComum.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Auxiliares.h"
#include "shell/Documentos.h"
#include "store/ValoresBanco.h"

#include <QDate>
#include <QSet>
#include <QStringList>

namespace {

// Runs a store routine's work; a failure throws FalhaArmazem28 with the routine's own
// text and the error as the error box names it.
template <typename F> void grava(const QString& texto, F&& trabalho)
{
    // Callers pass everything that can fail, id checks included, inside the work: an error raised
    // outside it would reach the window without the routine's text.
    try {
        trabalho();
    } catch (const FalhaArmazem28&) {
        // A nested routine has already given its failure a text; rethrowing it as it is keeps that
        // one instead of covering it with the outer text.
        throw;
    } catch (const ErroProximoCodigo& e) {
        // A failure to obtain the next id carries two more details, the context and the reading,
        // which the general Erro branch below does not pass on; they are copied before the throw.
        FalhaArmazem28 f(texto, e);
        f.contextoLeitura = e.contextoLeitura();
        f.leitura = e.leitura();
        throw f;
    } catch (const Erro& e) {
        throw FalhaArmazem28(texto, e);
    } catch (const std::exception& e) {
        // Exceptions from outside the program's own Erro family are turned into an Erro with
        // number 0, so the window has a single type to handle.
        throw FalhaArmazem28(texto, Erro(TituloPrograma, 0, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        throw FalhaArmazem28(texto, Erro(TituloPrograma, 0, QStringLiteral("Erro desconhecido.")));
    }
}

// Ends the items of the check texts: a lone carriage return, with no line feed.
const QChar CR(13);

namespace D = Descricao28;

// What tells the three kinds of origin apart.
struct Origem
{
    // The copy counts on the order of colunas: its first two entries are colunaId and periodo,
    // which the copy fills with new values, and from the third on the values are taken from the
    // old row.
    QString tabela;
    QString colunaId;
    QString periodo;
    QString processo;    // the process number, which a copy compares and an update keeps
    QStringList colunas; // every column, in table order, which a copy copies
    int situacao;
    QString avisoVeiculos; // refusal of a delete
    // The texts grava puts on a failure, one for each operation; they reach the user as written
    // here.
    QString erroInsere, erroAtualiza, erroExclui, erroImporta;
};

// An origin's names from its description: the id, the period, then its value
// columns (the process number first, which an update leaves as it is).
Origem DeTabela(const TabelaAnexo& t, int situacao, QString aviso, QString insere, QString atualiza,
                QString exclui, QString importa)
{
    // The values are matched to Origem's members by position, and nearly all are strings, so a
    // swapped pair would still compile. Keep this list in the order of the struct. The process
    // number is taken as the description's first value column, which OrigemImportada relies on as
    // well.
    return {t.nome,
            t.campo(),
            t.periodo,
            t.coluna(0),
            QStringList{t.campo(), t.periodo} + t.nomes(),
            situacao,
            std::move(aviso),
            std::move(insere),
            std::move(atualiza),
            std::move(exclui),
            std::move(importa)};
}

// Each of these three functions builds its record on the first call and hands out the same one
// afterwards, so the references stay valid for the whole run.
const Origem& aquisicao()
{
    static const Origem o = DeTabela(
        D::Aquisicoes(), SituacaoVeiculo::Aquisicao,
        QStringLiteral("Existem veiculos relacionados com a Aquisição."),
        QStringLiteral("Erro ao tentar Inserir Dados da Aquisição no Banco de Dados."),
        QStringLiteral("Erro ao tentar Atualizar Dados da Aquisição no Banco de Dados."),
        QStringLiteral("Erro ao tentar Excluir Dados da Aquisição no Banco de Dados."),
        QStringLiteral("Erro ao tentar Importar Dados das Aquisições do Bimestre Anterior"));
    return o;
}

const Origem& locacao()
{
    static const Origem o = DeTabela(
        D::Locacoes(), SituacaoVeiculo::Locacao,
        QStringLiteral("Existem veiculos relacionados com a Locação."),
        QStringLiteral("Erro ao tentar Inserir Dados da Locação no Banco de Dados."),
        QStringLiteral("Erro ao tentar Atualizar Dados da Locação no Banco de Dados."),
        QStringLiteral("Erro ao tentar Delete Dados da Locação no Banco de Dados."),
        QStringLiteral("Erro ao tentar importar dados das locações do bimestre anteriror"));
    return o;
}

const Origem& cessao()
{
    static const Origem o =
        DeTabela(D::Cessoes(), SituacaoVeiculo::Cessao,
                 QStringLiteral("Existem veiculos relacionados com a Cessão."),
                 QStringLiteral("Erro ao tentar Inserir Dados da Cessão no Banco de Dados."),
                 QStringLiteral("Erro ao tentar Atualizar Dados da Cessão no Banco de Dados."),
                 QStringLiteral("Erro ao tentar Excluir Dados da Cessão no Banco de Dados."),
                 QStringLiteral("Erro ao tentar importar dados das cessão do bimestre anterior"));
    return o;
}

// The description of the vehicles' table. Mind the case: veiculos(), further down, is the writer
// of the same table.
const TabelaAnexo& Veiculos()
{
    return D::Veiculos();
}

// The enum value serves as the index of a value column, so the enum and the description's columns
// must stay in the same order.
QString colunaVeiculo(D::Veiculo c)
{
    return Veiculos().coluna(int(c));
}

// The vehicle's columns as its insert writes them: the id, the origin, the
// period, the situation, the process, then its own columns.
const QStringList& colunasVeiculo()
{
    // The copy replaces the first three names (id, origin, period) and reads the rest from the old
    // row with mid(3). A name added or moved among those three needs the same change there.
    static const QStringList c =
        QStringList{Veiculos().campo(), colunaVeiculo(D::Veiculo::Origem), Veiculos().periodo,
                    colunaVeiculo(D::Veiculo::Situacao), colunaVeiculo(D::Veiculo::Processo)} +
        Veiculos().nomes(int(D::Veiculo::Especie));
    return c;
}

// An id the row must have: a row without one is refused, nothing is made up.
QVariant idObrigatorio(qint64 id)
{
    // Zero is how a row says it has no id. The refusal is raised within the work given to grava,
    // so it reaches the window with the text of the insert, update or delete that was tried.
    if (id == 0) ErroTiposIncompativeis();
    return id;
}

namespace E = EscritaRegistro;

// The writers, like the Origem records, are built once on first use and shared by the window's
// writes and the import's.
const EscritorRegistro<AquisicaoAnexo28>& aquisicoes()
{
    static const EscritorRegistro<AquisicaoAnexo28> e = EscritorAquisicao(D::Aquisicoes());
    return e;
}

const EscritorRegistro<LocacaoAnexo28>& locacoes()
{
    static const EscritorRegistro<LocacaoAnexo28> e = EscritorLocacao(D::Locacoes());
    return e;
}

const EscritorRegistro<CessaoAnexo28>& cessoes()
{
    static const EscritorRegistro<CessaoAnexo28> e = EscritorCessao(D::Cessoes());
    return e;
}

const EscritorRegistro<VeiculoAnexo28>& veiculos()
{
    static const EscritorRegistro<VeiculoAnexo28> e = EscritorVeiculo(D::Veiculos());
    return e;
}

// A vehicle's columns that an update keeps as inserted (its origin), and those
// the import finds it by.
const QString IdOrigem = QStringLiteral("idOrigem");
// These names must match the column names given in EscritorVeiculo, since the update and the
// import pass them to the writer to pick columns out. ProcessoOrigem also serves as the import's
// key for the three origin kinds.
const QString Situacao = QStringLiteral("situacao");
const QString ProcessoOrigem = QStringLiteral("processoOrigem");
const QString Placa = QStringLiteral("placa");

// The insert of an origin row, under its id and period.
template <typename T>
void insere(const Banco& banco, const Origem& o, const EscritorRegistro<T>& escritor, const T& l)
{
    // The id and the period are handed over apart from the row because the writer's column list,
    // built by the Escritor functions below, holds neither.
    grava(o.erroInsere,
          [&] { escritor.insere(banco, idObrigatorio(l.id), E::Texto(l.bimReferencia), l); });
}

// The update of an origin row: the process number stays as inserted.
template <typename T>
void atualiza(const Banco& banco, const Origem& o, const EscritorRegistro<T>& escritor, const T& l)
{
    // The process number is excluded because vehicles carry a copy of it and the bimester copy
    // compares by it; changing it here alone would part the origin from its vehicles' rows.
    grava(o.erroAtualiza, [&] { escritor.atualiza(banco, idObrigatorio(l.id), l, {o.processo}); });
}

// The notice of an origin that vehicles point at, left in place; empty when deleted.
QString exclui(const Banco& banco, const Origem& o, qint64 id)
{
    // Filled from inside the work: the return in there only leaves the lambda, and the refusal is
    // answered after grava ends. A refusal is thus an ordinary answer, while a database failure is
    // an exception.
    QString recusa;
    grava(o.erroExclui, [&] {
        const QVariant chave = idObrigatorio(id);
        // The test comes before the DELETE, and inside the same work, so a failure of the lookup
        // is also reported as a failed delete.
        if (OrigemTemVeiculos(banco, o.situacao, chave)) {
            recusa = o.avisoVeiculos;
            return;
        }
        banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                          .arg(Identificador(o.tabela), Identificador(o.colunaId)),
                      {chave});
    });
    return recusa;
}

Consulta veiculosDaOrigem(const Banco& banco, const QVariant& idOrigem, const QString& periodo,
                          int situacao)
{
    // The situation is part of the filter because each origin kind numbers its ids in its own
    // table: acquisition 7 and lease 7 can both exist, and the id alone would mix their vehicles.
    // The names in braces are filled in once; the values are bound on each call.
    static const QString sql = ComNomesAnexo28(QStringLiteral(
        "SELECT * FROM {veiculos} WHERE {idOrigem} = ? AND {periodo} = ? AND {situacao} = ?"));
    return banco.consulta(sql, {idOrigem, periodo, situacao});
}

// Process numbers compare as the stored texts do: blanks at the ends and letter
// case do not count.
QString chaveProcesso(const QString& processo)
{
    // For example " 12/2020-a " and "12/2020-A" give the same key, so the second counts as already
    // copied.
    return processo.trimmed().toCaseFolded();
}

// The period given is the one being filled; the source is worked out from it as the bimester
// before. Rows travel as raw column values, not through the typed rows, so columns the description
// lists are copied without conversion and without the checks.
ResultadoCopiaAnexo28 importa(const Banco& banco, const Origem& o, const Bimestre& periodo)
{
    ResultadoCopiaAnexo28 r;
    const QString atual = periodo.chave();
    const QString anterior = periodo.anterior().chave();
    grava(o.erroImporta, [&] {
        // Declared inside the work so that an error destroys it, unconfirmed, before grava turns
        // the error into FalhaArmazem28. Moving it out would leave it open while the failure is
        // being built.
        Transacao transacao(banco);
        // What the open bimester held before this copy: origins copied earlier (or
        // typed again) are left out, and so are their vehicles.
        QSet<QString> existentes;
        // Read once, before the first insert, and not added to afterwards: two origins of the
        // previous bimester with the same process number are both copied when the open one held
        // neither.
        Consulta ja = banco.consulta(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                .arg(Identificador(o.processo), Identificador(o.tabela), Identificador(o.periodo)),
            {atual});
        for (; !ja.eof(); ja.proximo())
            existentes.insert(chaveProcesso(ja.texto(0)));

        const QString sqlOrigem = SqlInsercao(o.tabela, o.colunas);
        const QString sqlVeiculo = SqlInsercao(Veiculos().nome, colunasVeiculo());
        Consulta origens =
            banco.consulta(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                               .arg(Identificador(o.tabela), Identificador(o.periodo)),
                           {anterior});
        // The inserts below go into the open period, so they do not match this query's filter on
        // the previous one.
        for (; !origens.eof(); origens.proximo()) {
            // The vehicles are skipped with their origin, even if the origin already there has
            // none; only the origin is counted.
            if (existentes.contains(chaveProcesso(origens.texto(o.processo)))) {
                ++r.origensJaExistentes;
                continue;
            }
            // The copied origin gets an id of its own, which its vehicles must then point at
            // instead of the old one.
            const int novaOrigem = ProximoCodigoGravacao(banco, o.tabela, o.colunaId);
            // The id and period stand in the same places as in o.colunas, and mid(2) goes on from
            // there, so the values line up with the placeholders of sqlOrigem.
            QVariantList valores{novaOrigem, atual};
            for (const QString& c : o.colunas.mid(2))
                valores << origens.valor(c);
            banco.executa(sqlOrigem, valores);
            ++r.origensCopiadas;

            // Looked up by the old id and the old row's own period, since the vehicles still
            // belong to the previous bimester. The local name hides the writer function veiculos()
            // within this loop.
            Consulta veiculos = veiculosDaOrigem(banco, origens.valor(o.colunaId),
                                                 origens.valor(o.periodo).toString(), o.situacao);
            for (; !veiculos.eof(); veiculos.proximo()) {
                // The id is asked for anew for each vehicle, after the previous one was inserted.
                // The three values given here replace the first three of colunasVeiculo();
                // situation and process number follow from the old row.
                QVariantList v{ProximoCodigoGravacao(banco, Veiculos().nome, Veiculos().campo()),
                               novaOrigem, atual};
                for (const QString& c : colunasVeiculo().mid(3))
                    v << veiculos.valor(c);
                banco.executa(sqlVeiculo, v);
                ++r.veiculosCopiados;
            }
        }
        // Reached only when every origin and vehicle went in; until then nothing of the copy is
        // kept. The counts are likewise answered only on success, as a failure leaves by
        // exception.
        transacao.confirma();
    });
    return r;
}

// --- checks ---

bool vazio(const QString& t)
{
    // A text of blanks alone counts as missing, the same as an empty one.
    return t.trimmed().isEmpty();
}

bool idFalho(qint64 id)
{
    return id == 0;
}

bool dataFalha(const DataRegistro& d)
{
    return !d.isValid();
}

// The number of the contracted party: a CPF when 11 characters are left without
// "-", "/" and ".", a CNPJ when 14; any other count is not judged here.
void criticaCpfCnpj(const Banco& banco, QString& m, const QString& documento,
                    const QString& processo)
{
    // The stripped text only decides which check applies: "123.456.789-09" leaves 11 characters
    // and goes to the CPF check. Stored numbers may be bare or punctuated, and both lead to the
    // same branch.
    QString sem = documento;
    sem.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.'));
    if (sem.size() == 11) {
        // The validator receives a copy of the number as stored, so nothing it does to its
        // argument can touch the row being checked.
        QString cpf = documento;
        if (!ValidaCPF(cpf))
            m += QStringLiteral("*Número do CPF inválido. Cessão de processo : ") + processo;
    } else if (sem.size() == 14) {
        QString cnpj = documento;
        // An empty answer from ValidaCNPJ is taken as an invalid number.
        if (Documentos::ValidaCNPJ(banco, cnpj).isEmpty())
            m += QStringLiteral("*Número do CNPJ inválido. Cessão de processo : ") + processo;
    }
}

// The items every kind of origin checks first: its id, the period, the process
// number and the party's CPF or CNPJ.
void criticaOrigem(const Banco& banco, QString& m, qint64 id, const QString& itemId,
                   const QString& bimReferencia, const QString& processoOrigem,
                   const QString& documento, const QString& itemDocumento)
{
    // No item stops the next: the user gets the whole list of faults at once. The number is
    // validated only when there is one, so a blank yields the missing item and not an invalid one
    // too.
    if (idFalho(id)) m += itemId + CR;
    if (vazio(bimReferencia)) m += QStringLiteral("*Bimestre de referência.") + CR;
    if (vazio(processoOrigem)) m += QStringLiteral("*Número do Processo de Origem.") + CR;
    if (vazio(documento))
        m += itemDocumento + CR;
    else
        criticaCpfCnpj(banco, m, documento, processoOrigem);
}

} // namespace

// --- Store ---

EscritorRegistro<AquisicaoAnexo28> EscritorAquisicao(const TabelaAnexo& tabela)
{
    using A = AquisicaoAnexo28;
    // The id and period are left out, as the insert passes them separately. The column names must
    // be those of the description; "processoOrigem" above all, because the update leaves that
    // column out by name.
    return {tabela,
            {E::Texto("processoOrigem", &A::processoOrigem), E::Texto("cnpj", &A::cnpj),
             E::Texto("nomeContratado", &A::nomeContratado),
             E::Data("dataAquisicao", &A::dataAquisicao),
             E::Valor("valorAquisicao", &A::valorAquisicao)}};
}

EscritorRegistro<LocacaoAnexo28> EscritorLocacao(const TabelaAnexo& tabela)
{
    using L = LocacaoAnexo28;
    return {tabela,
            {E::Texto("processoOrigem", &L::processoOrigem), E::Texto("cnpj", &L::cnpj),
             E::Texto("nomeLocatario", &L::nomeLocatario),
             E::Data("dataContrato", &L::dataContrato), E::Data("inicioLocacao", &L::inicioLocacao),
             E::Data("terminoLocacao", &L::terminoLocacao),
             E::Valor("valorLocacao", &L::valorLocacao)}};
}

EscritorRegistro<CessaoAnexo28> EscritorCessao(const TabelaAnexo& tabela)
{
    using C = CessaoAnexo28;
    // The party's columns are named differently here than in the other two kinds, and there is no
    // value column, since a cession has no amount.
    return {tabela,
            {E::Texto("processoOrigem", &C::processoOrigem),
             E::Texto("CNPJCedente", &C::cnpjCedente), E::Texto("orgaoCedente", &C::orgaoCedente),
             E::Data("inicioCessao", &C::inicioCessao),
             E::Data("terminoCessao", &C::terminoCessao)}};
}

EscritorRegistro<VeiculoAnexo28> EscritorVeiculo(const TabelaAnexo& tabela)
{
    using V = VeiculoAnexo28;
    // The first three columns tie the vehicle to its origin. They are listed so that the insert
    // and the import write them; AtualizaVeiculo excludes them by name.
    return {tabela,
            {E::Referencia("idOrigem", &V::idOrigem), E::Referencia("situacao", &V::situacao),
             E::Texto("processoOrigem", &V::processoOrigem),
             E::Referencia("idEspecie", &V::idEspecie), E::Referencia("idTipo", &V::idTipo),
             E::Referencia("idMarcaModelo", &V::idMarcaModelo),
             E::Texto("anoFabricacao", &V::anoFabricacao), E::Texto("placa", &V::placa),
             E::Texto("renavam", &V::renavam), E::Referencia("idCombustivel", &V::idCombustivel),
             E::Medida("tanque", &V::tanque), E::Referencia("idCategoria", &V::idCategoria)}};
}

// In these wrappers the Origem record and the writer must be of the same kind. The compiler
// catches a writer that does not fit the row, but not a record of another kind, which would bring
// the wrong messages and column names.
void InsereAquisicao(const Banco& banco, const AquisicaoAnexo28& a)
{
    insere(banco, aquisicao(), aquisicoes(), a);
}

void AtualizaAquisicao(const Banco& banco, const AquisicaoAnexo28& a)
{
    atualiza(banco, aquisicao(), aquisicoes(), a);
}

QString ExcluiAquisicao(const Banco& banco, qint64 idAquisicao)
{
    // Here the record alone chooses the table and the situation, so it decides which row is
    // deleted.
    return exclui(banco, aquisicao(), idAquisicao);
}

void InsereLocacao(const Banco& banco, const LocacaoAnexo28& l)
{
    insere(banco, locacao(), locacoes(), l);
}

void AtualizaLocacao(const Banco& banco, const LocacaoAnexo28& l)
{
    atualiza(banco, locacao(), locacoes(), l);
}

QString ExcluiLocacao(const Banco& banco, qint64 idLocacao)
{
    return exclui(banco, locacao(), idLocacao);
}

void InsereCessao(const Banco& banco, const CessaoAnexo28& c)
{
    insere(banco, cessao(), cessoes(), c);
}

void AtualizaCessao(const Banco& banco, const CessaoAnexo28& c)
{
    atualiza(banco, cessao(), cessoes(), c);
}

QString ExcluiCessao(const Banco& banco, qint64 idCessao)
{
    return exclui(banco, cessao(), idCessao);
}

void InsereVeiculo(const Banco& banco, const VeiculoAnexo28& v)
{
    grava(QStringLiteral("Erro ao tentar Inserir Dados do Veiculo no Banco de Dados."), [&] {
        const QVariant id = idObrigatorio(v.id);
        // Called only for the refusal; the answers are dropped because the writer takes both
        // values from v. Without them a vehicle tied to no origin could be attempted.
        idObrigatorio(v.idOrigem);
        idObrigatorio(v.situacao);
        veiculos().insere(banco, id, E::Texto(v.bimReferencia), v);
    });
}

void AtualizaVeiculo(const Banco& banco, const VeiculoAnexo28& v)
{
    grava(QStringLiteral("Erro ao tentar Atualizar Dados do Veiculo no Banco de Dados."), [&] {
        // Whatever v holds in the three excluded columns is ignored, so an edit cannot move a
        // vehicle to another origin. The period is not passed either.
        veiculos().atualiza(banco, idObrigatorio(v.id), v, {IdOrigem, Situacao, ProcessoOrigem});
    });
}

void ExcluiVeiculo(const Banco& banco, qint64 idVeiculo)
{
    grava(QStringLiteral("Erro ao tentar Excluir Dados do Veiculo no Banco de Dados."), [&] {
        banco.executa(
            ComNomesAnexo28(QStringLiteral("DELETE FROM {veiculos} WHERE {idVeiculo} = ?")),
            {idObrigatorio(idVeiculo)});
    });
}

bool OrigemTemVeiculos(const Banco& banco, int situacao, const QVariant& idOrigem)
{
    // No period in the filter: a vehicle of any bimester holds its origin in place. One row is
    // enough to know, hence the LIMIT, and a null answer means there was none.
    return !banco
                .escalar(
                    ComNomesAnexo28(QStringLiteral("SELECT {idVeiculo} FROM {veiculos} WHERE "
                                                   "{situacao} = ? AND {idOrigem} = ? LIMIT 1")),
                    {situacao, idOrigem})
                .isNull();
}

// --- Copy ---

Consulta LocalizaVeiculosOrigem(const Banco& banco, qint64 idOrigem, const Bimestre& periodo,
                                int situacao)
{
    Consulta c;
    // The period is used as given, with no step back to the previous bimester. Only the opening of
    // the query is covered by grava; an error while the caller walks the rows comes out as raised.
    grava(QStringLiteral("Erro ao tentar Localizar Dados das Aquisições do Bimestre Anteriror"),
          [&] { c = veiculosDaOrigem(banco, idOrigem, periodo.chave(), situacao); });
    return c;
}

ResultadoCopiaAnexo28 ImportaAquisicoesBimestreAnterior(const Banco& banco, const Bimestre& periodo)
{
    // The caller passes the open bimester here, not the source one; importa finds the previous by
    // itself.
    return importa(banco, aquisicao(), periodo);
}

ResultadoCopiaAnexo28 ImportaLocacoesBimestreAnterior(const Banco& banco, const Bimestre& periodo)
{
    return importa(banco, locacao(), periodo);
}

ResultadoCopiaAnexo28 ImportaCessoesBimestreAnterior(const Banco& banco, const Bimestre& periodo)
{
    return importa(banco, cessao(), periodo);
}

// --- Checks ---

FaltasRegistro ValidaVeiculoAnexo28(const VeiculoAnexo28& v, const FalhaCritica& falha)
{
    const QString& anoFabricacao = v.anoFabricacao;
    const QString& placa = v.placa;
    // The lambda appends one item per fault to m, and ExecutaValidacao runs it with the text for a
    // failure of the check itself, which is a different thing from a fault found in the row.
    return ExecutaValidacao(
        QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Veículos."), falha,
        [&](QString& m) {
            if (idFalho(v.id))
                m += QStringLiteral(" Código de Identificação (id) do Veículo.") + CR;
            if (idFalho(v.idOrigem))
                m += QStringLiteral(" Código de Identificação (id) da Origem.") + CR;
            if (vazio(v.bimReferencia)) m += QStringLiteral(" Bimestre de referência.") + CR;
            if (idFalho(v.situacao))
                m += QStringLiteral(" Situação do Veículo (Aquisição, Locação ou Cessão).") + CR;
            if (vazio(v.processoOrigem)) m += QStringLiteral(" Número do Processo de Origem.") + CR;
            if (idFalho(v.idEspecie))
                m += QStringLiteral(" Código de Identificação (id) da Espécie do Veículo.") + CR;
            if (idFalho(v.idTipo))
                m += QStringLiteral(" Código de Identificação (id) do Tipo do Veículo.") + CR;
            if (idFalho(v.idMarcaModelo))
                m += QStringLiteral(" Código de Identificação (id) da Marca/Modelo do Veículo.") +
                     CR;

            // The year items end with the plate and no line break.
            if (vazio(anoFabricacao)) {
                m += QStringLiteral(" Ano da Fabricação do Veículo. Placa: ") + placa;
            } else if (EhNumero(anoFabricacao)) {
                // With "40000" the check ends in the overflow error and the items below are not
                // reached; "-5" stays in range and gives the invalid-year item; "2010" passes both
                // comparisons.
                const double ano = NumeroArredondado(anoFabricacao);
                // The year is a 16-bit number: beyond it the check fails on its own error.
                if (ano < -32768 || ano > 32767)
                    throw Erro(TituloPrograma, 6, QStringLiteral("Estouro"));
                if (anoFabricacao.trimmed() == QLatin1String("0000") || ano < 1)
                    m += QStringLiteral(
                             " Ano da Fabricação do Veículo '0000' inválido. Veículo Placa: ") +
                         placa;
                // Measured against the machine's date, with the current year itself accepted:
                // during 2024, "2024" passes and "2025" gives the item.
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
            if (vazio(v.renavam)) m += QStringLiteral("*Renavam do Veículo.") + CR;
            if (idFalho(v.idCombustivel))
                m +=
                    QStringLiteral("*Código de Identificação (id) do Combustível do Veículo.") + CR;
            // Zero litres counts as missing, as does no value at all. The origins' amounts are
            // treated otherwise: there only an absent value is an item.
            if (!v.tanque || *v.tanque == 0)
                m += QStringLiteral("*Capacidade do Tanque do Veículo.") + CR;
            if (idFalho(v.idCategoria))
                m += QStringLiteral("*Código de Identificação (id) da Categoria do Veículo.") + CR;
        });
}

FaltasRegistro ValidaAquisicaoAnexo28(const Banco& banco, const AquisicaoAnexo28& a,
                                      const FalhaCritica& falha)
{
    return ExecutaValidacao(QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Aquisição."),
                            falha, [&](QString& m) {
                                // The shared items come first and the kind's own follow, so the
                                // three origin lists open in the same order.
                                criticaOrigem(
                                    banco, m, a.id,
                                    QStringLiteral("*Código de Identificação (id) da Aquisição."),
                                    a.bimReferencia, a.processoOrigem, a.cnpj,
                                    QStringLiteral("*Número do CNPJ ou CPF."));
                                if (vazio(a.nomeContratado))
                                    m += QStringLiteral("*Nome do Contratado.") + CR;
                                if (dataFalha(a.dataAquisicao))
                                    m += QStringLiteral("*Data do Contrato de Aquisição.") + CR;
                                // Only an absent amount is a fault; an amount of zero is accepted.
                                if (!a.valorAquisicao)
                                    m += QStringLiteral("*Valor do Contrato de Aquisição.") + CR;
                            });
}

FaltasRegistro ValidaLocacaoAnexo28(const Banco& banco, const LocacaoAnexo28& l,
                                    const FalhaCritica& falha)
{
    // Same course as the acquisition's check, with three dates, each judged by itself.
    return ExecutaValidacao(QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Locação."),
                            falha, [&](QString& m) {
                                criticaOrigem(
                                    banco, m, l.id,
                                    QStringLiteral("*Código de Identificação (id) da Locação."),
                                    l.bimReferencia, l.processoOrigem, l.cnpj,
                                    QStringLiteral("*Número do CNPJ ou CPF."));
                                if (vazio(l.nomeLocatario))
                                    m += QStringLiteral("*Nome do Locatário.") + CR;
                                if (dataFalha(l.dataContrato))
                                    m += QStringLiteral("*Data do Contrato de Locação.") + CR;
                                if (dataFalha(l.inicioLocacao))
                                    m += QStringLiteral("*Data do Início da Locação.") + CR;
                                if (dataFalha(l.terminoLocacao))
                                    m += QStringLiteral("*Data do Término da Locação.") + CR;
                                if (!l.valorLocacao)
                                    m += QStringLiteral("*Valor do Contrato de Locação.") + CR;
                            });
}

FaltasRegistro ValidaCessaoAnexo28(const Banco& banco, const CessaoAnexo28& c,
                                   const FalhaCritica& falha)
{
    return ExecutaValidacao(QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Cessão."),
                            falha, [&](QString& m) {
                                // A cession keeps the party's number as typed, so it may arrive
                                // punctuated; criticaOrigem takes either form.
                                criticaOrigem(
                                    banco, m, c.id,
                                    QStringLiteral("*Código de Identificação (id) da Cessão."),
                                    c.bimReferencia, c.processoOrigem, c.cnpjCedente,
                                    QStringLiteral("*CPF/CNPJ do Cedente."));
                                if (vazio(c.orgaoCedente))
                                    m += QStringLiteral("*Nome do Cedente.") + CR;
                                if (dataFalha(c.inicioCessao))
                                    m += QStringLiteral("*Data do Início da Cessão.") + CR;
                                if (dataFalha(c.terminoCessao))
                                    m += QStringLiteral("*Data do Término da Cessão.") + CR;
                            });
}

// --- The import's writes ---------------------------------------------------------

namespace {

// The origins' tables by kind, from 1, with their period columns.
const TabelaAnexo& TabelaImportada(qint64 situacao)
{
    // The list's order has to follow the SituacaoVeiculo numbers: 2 reads index 1, the leases. The
    // range is not tested here, so the caller must have done it, as OrigemImportada does.
    static const QList<const TabelaAnexo*> t{&D::Aquisicoes(), &D::Locacoes(), &D::Cessoes()};
    return *t.at(situacao - 1);
}

const QString& PeriodoImportado(const TabelaAnexo& t)
{
    // The period names are worked out once for the four tables and kept, which also lets the
    // function return a reference into the list.
    static const QList<std::pair<const TabelaAnexo*, QString>> periodos = [] {
        QList<std::pair<const TabelaAnexo*, QString>> r;
        for (const TabelaAnexo* u :
             {&D::Aquisicoes(), &D::Locacoes(), &D::Cessoes(), &D::Veiculos()})
            r.append({u, PeriodoDe(u->nome)});
        return r;
    }();
    // Tables are matched by address, not by name: pass the description's own object, since a copy
    // of it would end in the error below.
    for (const auto& [tabela, periodo] : periodos)
        if (tabela == &t) return periodo;
    throw Erro(QStringLiteral("Tabela sem período: ") + t.nome);
}

} // namespace

void GravaImportada(ChavesDaExecucao& execucao, const AquisicaoAnexo28& a)
{
    // This grava is the writer's own, not the helper at the top, so failures are not turned into
    // FalhaArmazem28. The origin is looked for by its process number.
    aquisicoes().grava(execucao, {ProcessoOrigem}, a);
}

void GravaImportada(ChavesDaExecucao& execucao, const LocacaoAnexo28& l)
{
    locacoes().grava(execucao, {ProcessoOrigem}, l);
}

void GravaImportada(ChavesDaExecucao& execucao, const CessaoAnexo28& c)
{
    cessoes().grava(execucao, {ProcessoOrigem}, c);
}

qint64 OrigemImportada(ChavesDaExecucao& execucao, qint64 situacao, const QString& processo)
{
    // Rejects an unknown situation before it is used as an index. Zero stands for "no origin",
    // both here and when the search finds nothing; it is the value the vehicle check reports as a
    // missing origin id.
    if (situacao < SituacaoVeiculo::Aquisicao || situacao > SituacaoVeiculo::Cessao) return 0;
    const TabelaAnexo& t = TabelaImportada(situacao);
    return execucao.acha(t.nome, PeriodoImportado(t), {{t.coluna(0), processo}}).value_or(0);
}

void GravaImportado(ChavesDaExecucao& execucao, const VeiculoAnexo28& v)
{
    // The plate alone does not identify a vehicle: the same plate under another origin is another
    // row. As the origin's id is part of the key, v must already carry it when it gets here.
    veiculos().grava(execucao, {ProcessoOrigem, IdOrigem, Situacao, Placa}, v);
}
