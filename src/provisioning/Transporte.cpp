/*
 * Carries last year's body database into this year's. ImportaAnoAnterior opens the target,
 * attaches last year's file under an alias and runs the Transporte class in one transaction, where
 * a method per annex copies or converts that annex's tables. In the SQL "main." is the target, the
 * alias is last year's file and "temp." holds the work tables of the Annex 13 conversion. The open
 * target lives in one shared static, which AbreBancoDestino replaces and BancoDestino hands out.
 * Attaching must come before the transaction and detaching after it.
 */
#include "Transporte.h"

// The carry-over from last year's body reads the older layouts table by table, as each
// version left them: it names the annexes whose rows it moves, and stays one routine here
// rather than a hook in every folder, since an older layout is no annex of this version.

#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "annexes/annex28/descricao/DescricaoAnexo28.h"
#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "annexes/statements/descricao/DescricaoAnexo06.h"
#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "descriptions/ComNomes.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "shell/Programa.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The alias of last year's database while it is attached to the target.
const QString Anterior = QStringLiteral("anterior");

// The one target of the process, made on first use. Opening another file replaces it for everyone
// who asks for it afterwards, and there is no lock around it.
Banco& destinoAtual()
{
    static Banco b;
    return b;
}

// Period keys are the year followed by a two-digit bimester: with AnoExercicio at 2025 and
// AnoAnterior at 2024, Y01 is "202501", Y02 is "202502" and AnteriorBim06 is "202406".
const QString AnoAnteriorTexto = QString::number(AnoAnterior);
const QString Y01 = QString::number(AnoExercicio) + QStringLiteral("01");
const QString Y02 = QString::number(AnoExercicio) + QStringLiteral("02");
const QString AnteriorBim06 = AnoAnteriorTexto + QStringLiteral("06");

// Builds the error without throwing it. Its callers test for the file first, because opening or
// attaching a missing one would create an empty database.
ErroBanco arquivoAusente(const QString& arquivo)
{
    return ErroBanco(QStringLiteral("Banco de dados"), 3024,
                     QStringLiteral("Não foi possível encontrar o arquivo '%1'.")
                         .arg(QDir::toNativeSeparators(arquivo)));
}

// A missing text is written as the empty text, not as no value.
QString textoOuVazio(const Consulta& c, const QString& coluna)
{
    // QLatin1String("") gives a text that is empty but not null, whereas a default QString is null
    // and would lose the very distinction made here.
    const QString t = c.texto(coluna);
    return t.isNull() ? QString(QLatin1String("")) : t;
}

// Works on a connection that already has last year's file attached and a transaction open; it does
// neither itself. The database is held by reference and must outlive the object.
class Transporte
{
public:
    // `aberto`: the program's open period; with none (the wizard at the very first
    // start), the year's first bimester, so that the rows are seen by the windows.
    Transporte(const Banco& banco, bool novoOrgao, const Bimestre& aberto)
        : b(banco), m_novoOrgao(novoOrgao), m_periodo(aberto.ano() > 0 ? aberto.chave() : Y01)
    {
    }

    // An exception in one annex leaves the following ones unrun, and the caller's transaction then
    // undoes those already done, so the target gets all the annexes or none.
    void executa()
    {
        anexo03();
        anexo05();
        anexo06();
        anexo13();
        anexo16();
        anexo17();
        anexo25();
        anexo26();
        anexo27();
        anexo28();
    }

private:
    const Banco& b;
    bool m_novoOrgao;
    QString m_periodo; // the rows the carry-over writes for the open period

    // The schema is spelled out because SQLite resolves a bare name in the temporary schema first,
    // then in main, then in attached files: a name present in more than one could reach the wrong
    // table.
    static QString principal(const QString& tabela)
    {
        return QStringLiteral("main.") + Identificador(tabela);
    }
    static QString origem(const QString& tabela)
    {
        return Anterior + QLatin1Char('.') + Identificador(tabela);
    }

    // Whole-row copy: each column of last year's table into the target column of
    // the same name (a column missing in the target is an error). Rows the
    // target refuses for a unique key are left out.
    void copiaInteira(const QString& tabela, const QString& condicao,
                      const QVariantList& parametros = {})
    {
        // The column list comes from last year's table, so columns that exist in the target alone
        // are not named and take their defaults. A table that does not exist yields no rows, hence
        // the test below.
        Consulta c = b.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                {tabela, Anterior});
        if (c.eof())
            throw ErroBanco(QStringLiteral("Banco de dados"), 3078,
                            QStringLiteral("A tabela '%1' não foi encontrada no banco de dados "
                                           "do ano anterior.")
                                .arg(tabela));
        QStringList colunas;
        for (; !c.eof(); c.proximo())
            colunas << Identificador(c.texto(0));
        const QString lista = colunas.join(QStringLiteral(", "));
        // On a clash the row already in the target stays. The condition is pasted into the SQL as
        // text, so its values must come as "?" marks with `parametros` in the same order.
        b.executa(QStringLiteral("INSERT OR IGNORE INTO ") + principal(tabela) +
                      QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") + lista +
                      QStringLiteral(" FROM ") + origem(tabela) + QStringLiteral(" WHERE ") +
                      condicao,
                  parametros);
    }

    // Without a condition the whole table is emptied; the target is meant, not last year's file.
    void apaga(const QString& tabela, const QString& condicao = {},
               const QVariantList& parametros = {})
    {
        b.executa(QStringLiteral("DELETE FROM ") + principal(tabela) +
                      (condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao),
                  parametros);
    }

    void anexo03()
    {
        const TabelaAnexo& d = Descricao03::Tabela();
        const QString t = d.nome;
        const QList<QPair<QString, QString>> nomes{{QStringLiteral("campo"), d.chaves.at(0)},
                                                   {QStringLiteral("mes"), d.chaves.at(1)},
                                                   {QStringLiteral("valor"), d.coluna(0)},
                                                   {QStringLiteral("periodo"), d.periodo}};
        // The year is the last four characters of {mes}, so with 2024 as last year every text
        // ending in 2024 is taken. The same condition clears the target and selects from the
        // source, so a repeated run replaces those months and leaves the others.
        const QString doAno = ComNomes(QStringLiteral("substr({mes}, -4) = ?"), nomes);
        apaga(t, doAno, {AnoAnteriorTexto});
        // The first "?" is the period written into the copied rows, the second the year of the
        // condition; the bound values must keep that order. A new body gets the rows in its first
        // bimester, an existing one in the open period.
        b.executa(QStringLiteral("INSERT OR IGNORE INTO ") + principal(t) +
                      ComNomes(QStringLiteral(
                                   " ({campo}, {mes}, {valor}, {periodo}) SELECT {campo}, {mes}, "
                                   "{valor}, ? FROM "),
                               nomes) +
                      origem(t) + QStringLiteral(" WHERE ") + doAno,
                  {m_novoOrgao ? Y01 : m_periodo, AnoAnteriorTexto});
    }

    void anexo05()
    {
        // The year's close becomes the opening: every date column takes the last one.
        const TabelaAnexo& d = Descricao05::Tabela();
        const QString t = d.nome;
        apaga(t);
        copiaInteira(t, doPeriodo(d), {AnteriorBim06});
        // SQLite reads the right-hand sides from the row as it was, so {c2} is copied before it is
        // cleared: a row with 500 in {c2} ends with 500, 500 and 0. No WHERE is needed, since the
        // table was emptied and holds just the copied rows.
        b.executa(
            QStringLiteral("UPDATE ") + principal(t) +
                ComNomes(QStringLiteral(" SET {c0} = {c2}, {c1} = {c2}, {c2} = 0, {periodo} = ?"),
                         {{QStringLiteral("c0"), d.coluna(0)},
                          {QStringLiteral("c1"), d.coluna(1)},
                          {QStringLiteral("c2"), d.coluna(2)},
                          {QStringLiteral("periodo"), d.periodo}}),
            {Y01});
    }

    void anexo06()
    {
        // {cN}: column N of the description.
        const TabelaAnexo& d = Descricao06::Tabela();
        QList<QPair<QString, QString>> nomes;
        // Offers each column of the description as {c0}, {c1} and so on, so the SQL below can name
        // them by position.
        for (int i = 0; i < d.colunas.size(); ++i)
            nomes.append({QStringLiteral("c%1").arg(i), d.coluna(i)});
        nomes.append({QStringLiteral("periodo"), d.periodo});
        nomes.append({QStringLiteral("campo"), d.campo()});
        const QString t = d.nome;
        const QString zero = QStringLiteral("0,00");
        apaga(t);
        // Last year's {c0}, {c3}, {c5} and {c7} move into {c2}, {c4}, {c6} and {c8}, and the
        // columns {c0}, {c1}, {c3}, {c5} and {c7} start at the text "0,00". A row with "10,00" in
        // {c0} and "20,00" in {c3} thus arrives with "10,00" in {c2} and "20,00" in {c4}. The five
        // zeros are bound before the period because their marks come first.
        b.executa(
            QStringLiteral("INSERT OR IGNORE INTO ") + principal(t) +
                ComNomes(
                    QStringLiteral(
                        " ({periodo}, {campo}, {c0}, {c1}, {c3}, {c5}, {c7}, {c2}, {c4}, {c6}, "
                        "{c8}) "
                        "SELECT {periodo}, {campo}, ?, ?, ?, ?, ?, {c0}, {c3}, {c5}, {c7} FROM "),
                    nomes) +
                origem(t) + QStringLiteral(" WHERE ") + doPeriodo(d),
            {zero, zero, zero, zero, zero, AnteriorBim06});
        // The rows came in under last year's sixth bimester. As the table was emptied before,
        // changing all of them moves exactly the copied ones into the first bimester.
        b.executa(QStringLiteral("UPDATE ") + principal(t) + QStringLiteral(" SET ") + doPeriodo(d),
                  {Y01});
    }

    // "period = ?" of a described table.
    static QString doPeriodo(const TabelaAnexo& d)
    {
        // The same text serves as a condition after WHERE and as an assignment after SET; in both
        // the caller binds the period.
        return Identificador(d.periodo) + QStringLiteral(" = ?");
    }

    // Annexes 16 and 17: last year's last balance opens the year (column 0 takes
    // column 3), the three periods start from zero in the year's second bimester.
    void saldosDoAnoAnterior(const TabelaAnexo& d)
    {
        apaga(d.nome);
        copiaInteira(d.nome, doPeriodo(d), {AnteriorBim06});
        // As in anexo05, the right-hand sides see the old row: a {c3} of 900 ends in {c0}, and
        // {c3} itself becomes 0. The description given needs at least four columns.
        b.executa(QStringLiteral("UPDATE ") + principal(d.nome) +
                      ComNomes(QStringLiteral(
                                   " SET {c0} = {c3}, {c1} = 0, {c2} = 0, {c3} = 0, {periodo} = ?"),
                               {{QStringLiteral("c0"), d.coluna(0)},
                                {QStringLiteral("c1"), d.coluna(1)},
                                {QStringLiteral("c2"), d.coluna(2)},
                                {QStringLiteral("c3"), d.coluna(3)},
                                {QStringLiteral("periodo"), d.periodo}}),
                  {Y02});
    }

    void anexo16() { saldosDoAnoAnterior(Descricao16::Tabela()); }

    void anexo17() { saldosDoAnoAnterior(Descricao17::Tabela()); }

    void anexo25()
    {
        for (const Descricao25::Nivel n :
             {Descricao25::Nivel::Concessao, Descricao25::Nivel::Prestacao}) {
            const TabelaAnexo& d = Descricao25::Tabela(n);
            // Takes all of last year's bimesters and leaves their period as it was. Nothing is
            // deleted beforehand: on a repeated run, rows whose key is already in the target are
            // left out by copiaInteira.
            copiaInteira(d.nome,
                         QStringLiteral("substr(%1, 1, 4) = ?").arg(Identificador(d.periodo)),
                         {AnoAnteriorTexto});
        }
    }

    void anexo26()
    {
        // Prefixes the target schema once, at the front, so the statement part given must begin
        // with a table name; tables named further inside carry their own "main.".
        const auto sql = [](const char* s) {
            return QStringLiteral("main.") + Descricao26::Sql(s);
        };
        // Five characters are compared: with 2024 as last year the prefix is "20240", which
        // matches 202401 to 202406.
        const QString doAnoAnterior = Descricao26::Sql("substr({Periodo}, 1, 5) = ?");
        const QString prefixo = AnoAnteriorTexto + QLatin1Char('0');
        // The responsible rows go with their accounts, so that none is left pointing
        // at an account that no longer exists.
        b.executa(QStringLiteral("DELETE FROM ") +
                      sql("{TabelaResponsavel} WHERE {IdConta} IN (SELECT {IdConta} FROM "
                          "main.{TabelaConta} WHERE ") +
                      doAnoAnterior + QLatin1Char(')'),
                  {prefixo});
        // Must follow the deletion of the responsible rows, whose condition finds its accounts in
        // this table.
        b.executa(QStringLiteral("DELETE FROM ") + sql("{TabelaConta} WHERE ") + doAnoAnterior,
                  {prefixo});
        // Last year's statements of account are a table of last year's layout. An
        // account the target already holds (the wizard run again) is not added twice.
        const QString extratos = origem(QStringLiteral("tabAnexo26Extratos"));
        // Takes the latest bimester of last year's statements and makes one account of all rows
        // with the same bank, agency and number; "GROUP BY 3" is the third result column, the
        // idBanco found through the bank's code. MIN(rowid) keeps the accounts in the order of
        // their first row. The comparison with existing accounts uses IS because NULL IS NULL is
        // true in SQLite while NULL = NULL is not: an account whose bank code is not in main.Banco
        // has a null idBanco and would otherwise be added again on each run.
        b.executa(
            QStringLiteral("INSERT INTO ") +
            sql("{TabelaConta} ({Periodo}, {IdBanco}, {Agencia}, {Conta}, {Descricao}) "
                "SELECT n.Bimreferencia, n.idBanco, n.Agencia, n.Conta_corrente, "
                "n.descricao_conta FROM (SELECT MIN(e.rowid) AS ordem, e.Bimreferencia, "
                "(SELECT k.idBanco FROM main.Banco k WHERE k.CodFebraban = "
                "e.Banco ORDER BY k.idBanco LIMIT 1) AS idBanco, e.Agencia, "
                "e.Conta_corrente, MIN(e.descricao_conta) AS descricao_conta FROM ") +
            extratos +
            QStringLiteral(" e WHERE e.Bimreferencia = (SELECT max(Bimreferencia) FROM ") +
            extratos +
            Descricao26::Sql(
                ") GROUP BY 3, e.Agencia, e.Conta_corrente) n WHERE NOT EXISTS (SELECT 1 FROM "
                "main.{TabelaConta} c WHERE c.{IdBanco} IS n.idBanco AND c.{Agencia} IS "
                "n.Agencia AND c.{Conta} IS n.Conta_corrente) ORDER BY n.ordem"));
        // Moves every account of the target, the copied ones and those it already held, into the
        // open period. Accounts moved this way no longer match last year's prefix, so a repeated
        // run keeps them and relies on the NOT EXISTS above.
        b.executa(QStringLiteral("UPDATE ") + sql("{TabelaConta} SET {Periodo} = ?"), {m_periodo});
        // One holder row without a person for an account without any.
        b.executa(QStringLiteral("INSERT INTO ") +
                      sql("{TabelaResponsavel} ({IdConta}, {IdPessoa}, {Periodo}) SELECT "
                          "c.{IdConta}, NULL, ? FROM main.{TabelaConta} c WHERE NOT EXISTS "
                          "(SELECT 1 FROM main.{TabelaResponsavel} r WHERE r.{IdConta} = "
                          "c.{IdConta}) ORDER BY c.{IdConta}"),
                  {m_periodo});
    }

    void anexo27()
    {
        const Descricao27::Nomes& n = Descricao27::Nome();
        const QString doAno = QStringLiteral("substr(%1, 1, 4) = ?").arg(Identificador(n.periodo));
        for (const QString& t : {n.cargo, n.lotacao, n.folha, n.nivel, n.pessoal}) {
            // Clearing last year's rows first lets the source replace what an earlier run brought;
            // the copy alone would keep the older rows on a key clash. This year's rows do not
            // match and stay.
            apaga(t, doAno, {AnoAnteriorTexto});
            copiaInteira(t, doAno, {AnoAnteriorTexto});
        }
    }

    void anexo28()
    {
        for (const TabelaAnexo* d : {&Descricao28::Aquisicoes(), &Descricao28::Cessoes(),
                                     &Descricao28::Locacoes(), &Descricao28::Veiculos()}) {
            const QString periodo = Identificador(d->periodo);
            // The latest period is found table by table: one that holds 202404 and 202405 gives
            // just its 202405 rows. For an empty table max() is NULL, which equals nothing, so no
            // row is copied.
            copiaInteira(d->nome, QStringLiteral("%1 = (SELECT max(%1) FROM ").arg(periodo) +
                                      origem(d->nome) + QLatin1Char(')'));
            // There is no WHERE, so rows the target already had are moved to the open period along
            // with the copied ones.
            b.executa(QStringLiteral("UPDATE ") + principal(d->nome) + QStringLiteral(" SET ") +
                          doPeriodo(*d),
                      {m_periodo});
        }
    }

    // The statements on this year's Annex 13 tables, made once: the conversion
    // runs them for every row.
    struct SqlAnexo13
    {
        QString insereAditivo, contratoPorRecibo, contratoPorNumero, insereContrato;
    };
    static const SqlAnexo13& sqlAnexo13()
    {
        static const SqlAnexo13 s = [] {
            const TabelaAnexo& c = Descricao13::Contratos();
            const TabelaAnexo& a = Descricao13::Aditivos();
            // Makes the value marks from a column count: 3 gives "?, ?, ?".
            const auto marcas = [](qsizetype n) {
                return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
            };
            const auto lista = [](const QStringList& nomes) {
                QStringList r;
                for (const QString& n : nomes)
                    r << Identificador(n);
                return r.join(QStringLiteral(", "));
            };
            // Both lookups are limited to one period, and the lowest id wins, so repeated rows of
            // a contract reach the same target row.
            const auto contratoPor = [&](Descricao13::Contrato coluna) {
                return QStringLiteral(
                           "SELECT %1 FROM main.%2 WHERE %3 = ? AND %4 = ? ORDER BY %1 LIMIT 1")
                    .arg(Identificador(c.campo()), Identificador(c.nome), Identificador(c.periodo),
                         Identificador(c.coluna(int(coluna))));
            };
            // The order of this list is the order in which converteAnexo13 binds its values:
            // contract, period, then the described columns. The number of marks follows the
            // description, so a column added there also needs a value in that call.
            const QStringList colunasAditivo =
                QStringList{Descricao13::ColunaContrato(), a.periodo} + a.nomes();
            // Tied in the same way to the values bound in contratoDaLinha, which begin with the
            // period and end with the person.
            const QStringList colunasContrato = QStringList{c.periodo} + c.nomes();
            // The texts are matched to the struct's members by position. All four are QString, so
            // a swap would compile and run the wrong statement.
            return SqlAnexo13{QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                                  .arg(Identificador(a.nome), lista(colunasAditivo),
                                       marcas(colunasAditivo.size())),
                              contratoPor(Descricao13::Contrato::Recibo),
                              contratoPor(Descricao13::Contrato::Numero),
                              QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                                  .arg(Identificador(c.nome), lista(colunasContrato),
                                       marcas(colunasContrato.size()))};
        }();
        return s;
    }

    // Annex 13 changed its layout: last year's processes, participants, contracts
    // and addenda become this year's contracts and addenda, and the participants
    // enter the person register. The names of last year's tables and columns are
    // those of that layout, which no description holds.
    // The work tables of the conversion live in the connection's temporary
    // schema and are dropped before the commit: none ever reaches the body's
    // file. Those that an earlier version left in the body go first.
    static QString trabalho(const QString& tabela)
    {
        return QStringLiteral("temp.") + Identificador(tabela);
    }
    void removeTabelasTrabalho()
    {
        for (const QString& t : {TabelaContratosAnterior, TabelaAditivosAnterior}) {
            b.executa(QStringLiteral("DROP TABLE IF EXISTS ") + principal(t));
            b.executa(QStringLiteral("DROP TABLE IF EXISTS ") + trabalho(t));
        }
    }

    void anexo13()
    {
        // Removed before, since CREATE TABLE fails on a table that is still there, and after,
        // since the target's connection stays open and would keep them. Doing it here also covers
        // the early return of converteAnexo13; if that throws, the caller's rollback undoes the
        // tables.
        removeTabelasTrabalho();
        converteAnexo13();
        removeTabelasTrabalho();
    }

    void converteAnexo13()
    {
        const QString contratos = trabalho(TabelaContratosAnterior);
        const QString aditivos = trabalho(TabelaAditivosAnterior);
        b.executa(QStringLiteral("CREATE TABLE ") + contratos +
                  QStringLiteral(" (idContrato INTEGER, BimContrato TEXT COLLATE NOCASE, "
                                 "NumeroProcesso TEXT COLLATE NOCASE, NumeroLicitacao TEXT COLLATE "
                                 "NOCASE, Modalidade TEXT COLLATE NOCASE, NumeroContrato TEXT "
                                 "COLLATE NOCASE, ValorContrato INTEGER, InicioVigencia TEXT, "
                                 "TerminoVigencia TEXT, DataAssinatura TEXT, DataPublicacao TEXT, "
                                 "TipoDocumento TEXT COLLATE NOCASE, NumeroDocumento TEXT COLLATE "
                                 "NOCASE, NomeParticipante TEXT COLLATE NOCASE)"));
        // No columns are named, so the SELECT must follow the order of the CREATE TABLE above. The
        // inner joins keep contracts that hang on a participant of a process whose period starts
        // with "20", such as 202403. The ORDER BY gives the work table's rowids the source order,
        // on which the final query relies.
        b.executa(QStringLiteral("INSERT INTO ") + contratos +
                  QStringLiteral(
                      " SELECT c.idContrato, c.BimReferencia, m.NumeroProcesso, m.NumeroLicitacao, "
                      "m.Modalidade, c.NumeroContrato, c.ValorContrato, c.InicioVigencia, "
                      "c.TerminoVigencia, c.DataAssinatura, c.DataPublicacao, i.TipoDocumento, "
                      "i.NumeroDocumento, i.NomeParticipante FROM ") +
                  origem(QStringLiteral("tabAnexo13Movimento")) + QStringLiteral(" m INNER JOIN ") +
                  origem(QStringLiteral("tabAnexo13ItensMovimento")) +
                  QStringLiteral(" i ON m.idLicitacao = i.idLicitacao INNER JOIN ") +
                  origem(QStringLiteral("tabAnexo13Contratos")) +
                  QStringLiteral(" c ON i.idParticipante = c.idParticipante WHERE "
                                 "substr(m.bimreferencia, 1, 2) = '20' ORDER BY m.rowid, i.rowid, "
                                 "c.rowid"));
        b.executa(
            QStringLiteral("CREATE TABLE ") + aditivos +
            QStringLiteral(" (idContrato INTEGER, BimReferencia TEXT COLLATE NOCASE, "
                           "NumeroAditivo TEXT COLLATE NOCASE, Objeto TEXT COLLATE NOCASE, "
                           "FundamentoLegal TEXT COLLATE NOCASE, Valor INTEGER, DataInicio "
                           "TEXT, DataTermino TEXT, DataAssinatura TEXT, DataPublicacao TEXT)"));
        const QString colunasAditivo = QStringLiteral(
            "idContrato, BimReferencia, NumeroAditivo, Objeto, FundamentoLegal, Valor, DataInicio, "
            "DataTermino, DataAssinatura, DataPublicacao");
        // Applies the same "20" test to the addendum's own period, and again stores the rows in
        // source order.
        b.executa(QStringLiteral("INSERT INTO ") + aditivos + QStringLiteral(" (") +
                  colunasAditivo + QStringLiteral(") SELECT ") + colunasAditivo +
                  QStringLiteral(" FROM ") + origem(QStringLiteral("tabAnexo13Aditivos")) +
                  QStringLiteral(" WHERE substr(BimReferencia, 1, 2) = '20' ORDER BY rowid"));

        // A contract with two addenda comes out as two rows: the first one finds or creates the
        // target contract, the second finds it. The addendum columns that share a name with the
        // contract's get an alias, because the values are read by name below.
        Consulta r = b.consulta(
            QStringLiteral(
                "SELECT c.BimContrato, c.NumeroProcesso, c.NumeroLicitacao, "
                "c.Modalidade, c.NumeroContrato, c.ValorContrato, c.InicioVigencia, "
                "c.TerminoVigencia, c.DataAssinatura, c.DataPublicacao, c.TipoDocumento, "
                "c.NumeroDocumento, c.NomeParticipante, a.BimReferencia AS AditivoBim, "
                "a.NumeroAditivo, a.Objeto, a.FundamentoLegal, a.Valor AS AditivoValor, "
                "a.DataInicio, a.DataTermino, a.DataAssinatura AS AditivoAssinatura, "
                "a.DataPublicacao AS AditivoPublicacao FROM ") +
            contratos + QStringLiteral(" c LEFT JOIN ") + aditivos +
            QStringLiteral(" a ON c.idContrato = a.idContrato WHERE c.NumeroProcesso IS NOT NULL "
                           "AND c.NumeroProcesso <> '' ORDER BY c.rowid, a.rowid"));
        // Leaves before the target is cleared: when last year has nothing to convert, the
        // contracts and addenda already there are kept.
        if (r.eof()) return;

        Ponteiro::Ampulheta ampulheta;
        // The rows being read come from the work tables, so emptying this year's tables does not
        // affect the loop.
        apaga(Descricao13::Contratos().nome);
        apaga(Descricao13::Aditivos().nome);
        for (; !r.eof(); r.proximo()) {
            const QString bim = textoOuVazio(r, QStringLiteral("BimContrato"));
            // Settled before the insert because the addendum row carries the contract's id.
            const qint64 contrato = contratoDaLinha(r, bim);
            // A missing text becomes the empty text; a missing amount or date stays empty.
            b.executa(sqlAnexo13().insereAditivo,
                      {contrato, textoOuVazio(r, QStringLiteral("AditivoBim")),
                       textoOuVazio(r, QStringLiteral("NumeroAditivo")),
                       textoOuVazio(r, QStringLiteral("Objeto")),
                       textoOuVazio(r, QStringLiteral("FundamentoLegal")),
                       r.valor(QStringLiteral("AditivoValor")),
                       r.valor(QStringLiteral("DataInicio")),
                       r.valor(QStringLiteral("DataTermino")),
                       r.valor(QStringLiteral("AditivoAssinatura")),
                       r.valor(QStringLiteral("AditivoPublicacao"))});
        }
    }

    // The target contract of a converted row: found by its receipt, else by its
    // number in its period, else created (its participant found or added first).
    qint64 contratoDaLinha(const Consulta& r, const QString& bim)
    {
        // The receipt is the tender number followed directly by the modality: "12" and "3" give
        // "123". If either is null there is no receipt, and half of one is not used for the
        // search.
        const bool semRecibo =
            r.nulo(QStringLiteral("NumeroLicitacao")) || r.nulo(QStringLiteral("Modalidade"));
        const QString recibo = semRecibo ? QString()
                                         : r.texto(QStringLiteral("NumeroLicitacao")) +
                                               r.texto(QStringLiteral("Modalidade"));
        // An empty receipt would match any contract of the period: only the contract
        // number identifies those.
        if (!recibo.isEmpty()) {
            const QVariant id = b.escalar(sqlAnexo13().contratoPorRecibo, {bim, recibo});
            if (!id.isNull()) return id.toLongLong();
        }
        // The participant is settled before the search by number, so the person enters the
        // register even when the contract turns out to exist already.
        const qint64 pessoa = participante(r);
        const QString numero = textoOuVazio(r, QStringLiteral("NumeroContrato"));
        const QVariant id = b.escalar(sqlAnexo13().contratoPorNumero, {bim, numero});
        if (!id.isNull()) return id.toLongLong();
        // The values follow the column list made in sqlAnexo13, period first and person last.
        // Missing texts go in as empty, while amounts and dates keep their null.
        b.executa(sqlAnexo13().insereContrato,
                  {bim, textoOuVazio(r, QStringLiteral("NumeroProcesso")),
                   QString(QLatin1String("")), numero, r.valor(QStringLiteral("ValorContrato")),
                   r.valor(QStringLiteral("InicioVigencia")),
                   r.valor(QStringLiteral("TerminoVigencia")),
                   r.valor(QStringLiteral("DataAssinatura")),
                   r.valor(QStringLiteral("DataPublicacao")), pessoa});
        return b.ultimoId();
    }

    qint64 participante(const Consulta& r)
    {
        const QString documento = textoOuVazio(r, QStringLiteral("NumeroDocumento"));
        const QVariant tipo = r.valor(QStringLiteral("TipoDocumento"));
        // Number and type must both agree, so the same number under another document type is
        // another person. One found is used as it is, without a change of name or marks.
        const QVariant id =
            b.escalar(QStringLiteral(
                          "SELECT idPessoa FROM main.Pessoa WHERE numeroDocumentoIdentificador = ? "
                          "AND idTipoDocumentoIdentificador = ? ORDER BY idPessoa LIMIT 1"),
                      {documento, tipo});
        if (!id.isNull()) return id.toLongLong();
        b.executa(QStringLiteral("INSERT INTO main.Pessoa (numeroDocumentoIdentificador, "
                                 "idTipoDocumentoIdentificador, Nome, Deletado, PessoaOrdenador) "
                                 "VALUES (?, ?, ?, 0, 0)"),
                  {documento, tipo, textoOuVazio(r, QStringLiteral("NomeParticipante"))});
        return b.ultimoId();
    }
};

} // namespace

bool AbreBancoDestino(const QString& arquivo, const AvisosTransporte& avisos)
{
    // The previous target is closed before the new one is tried, so after a failure no target is
    // open, not even the old one.
    destinoAtual().fecha();
    try {
        // Opening creates a missing file: a target that is not there is refused first.
        if (!QFileInfo(arquivo).isFile()) throw arquivoAusente(arquivo);
        destinoAtual() = Banco::abre(arquivo);
        return true;
    } catch (const Erro& e) {
        // The notice is optional; without it the false result is the only sign of the failure.
        if (avisos.aviso) avisos.aviso(e.descricao());
        return false;
    }
}

Banco BancoDestino()
{
    return destinoAtual();
}

bool ImportaAnoAnterior(const QString& origem, const QString& destino, bool novoOrgaoCriado,
                        const Bimestre& aberto, const AvisosTransporte& avisos)
{
    // The target stays open after the import, whether it succeeds or fails, so the caller can go
    // on with BancoDestino. A failure here is told through `aviso`, later ones through `erro`.
    if (!AbreBancoDestino(destino, avisos)) return false;
    const Banco b = destinoAtual();
    // Tells the handler whether there is something to detach, since the failure may come before
    // the attachment.
    bool anexado = false;
    try {
        // Attaching a missing file would create it.
        if (!QFileInfo(origem).isFile()) throw arquivoAusente(origem);
        // Attaching is refused inside a transaction: it comes first. The previous
        // installation's Jet file comes as a temporary copy of its tables.
        b.anexaLeitura(origem, Anterior);
        anexado = true;
        {
            // The inner block ends the transaction before the detach below, because SQLite does
            // not detach a database inside a transaction.
            Transacao t(b);
            Transporte(b, novoOrgaoCriado, aberto).executa();
            t.confirma();
        }
        b.desanexa(Anterior);
        return true;
    } catch (const std::exception& e) {
        // The transaction is rolled back by now.
        if (avisos.erro) avisos.erro(QStringLiteral("Erro Importando Dados dos Anexos"), e);
        if (anexado) {
            // A failed detach is swallowed: the first error has already been told, and an
            // exception leaving this handler would replace the false result.
            try {
                b.desanexa(Anterior);
            } catch (const Erro&) {
            }
        }
        return false;
    }
}

// Uses a connection of its own, not the shared target. There is no IF EXISTS and no handler, so a
// missing file or table reaches the caller as an exception.
void ExcluiTabela(const QString& tabela, const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile()) throw arquivoAusente(arquivo);
    Banco banco = Banco::abre(arquivo);
    banco.executa(QStringLiteral("DROP TABLE ") + Identificador(tabela));
    banco.fecha();
}
