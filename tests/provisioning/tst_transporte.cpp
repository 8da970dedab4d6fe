// Carry-over of last year's annex data into a new year's body database.
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Ponteiro.h"
#include "provisioning/Transporte.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// The boxes a window hands the carry-over.
AvisosTransporte caixas()
{
    // Both callbacks show real boxes, which MensagensGravadas records. The tests can tell the two
    // routes apart: a notice has no icon and the program's title, while an error goes through
    // MostraErro and appears with the critical icon under another title.
    AvisosTransporte a;
    a.aviso = [](const QString& texto) {
        MsgBox(texto, Botoes::Ok, Icone::Nenhum, TituloPrograma);
    };
    a.erro = [](const QString& contexto, const std::exception& e) { MostraErro(contexto, e); };
    return a;
}

} // namespace

namespace {

void executa(const Banco& b, const QStringList& comandos)
{
    // The commands run in list order, and layoutAnterior depends on it: two Annex 13 tables are
    // dropped before they are created again in the old layout.
    for (const QString& c : comandos)
        b.executa(c);
}

// Last year's database: a body made by the real scripts, with Annexes 13 and 26 in
// the layout of last year's program.
void layoutAnterior(const Banco& a)
{
    // In this layout a contract reaches its process through its participant, from idParticipante
    // to idLicitacao, and the process number sits in tabAnexo13Movimento. The new layout holds the
    // process number and the person in the contract row itself, as the query in
    // carregaOAnoAnterior shows. The body's scripts already create tables with the first two
    // names, so these have to be dropped first.
    executa(
        a,
        {
            "DROP TABLE tabAnexo13Contratos",
            "DROP TABLE tabAnexo13Aditivos",
            "CREATE TABLE tabAnexo13Movimento (idLicitacao INTEGER PRIMARY KEY, NumeroProcesso "
            "TEXT, "
            "NumeroLicitacao TEXT, Modalidade TEXT, bimreferencia TEXT)",
            "CREATE TABLE tabAnexo13ItensMovimento (idParticipante INTEGER PRIMARY KEY, "
            "idLicitacao "
            "INTEGER, TipoDocumento TEXT, NumeroDocumento TEXT, NomeParticipante TEXT)",
            "CREATE TABLE tabAnexo13Contratos (idContrato INTEGER PRIMARY KEY, idParticipante "
            "INTEGER, "
            "BimReferencia TEXT, NumeroContrato TEXT, ValorContrato INTEGER, InicioVigencia TEXT, "
            "TerminoVigencia TEXT, DataAssinatura TEXT, DataPublicacao TEXT)",
            "CREATE TABLE tabAnexo13Aditivos (idAditivo INTEGER PRIMARY KEY, idContrato INTEGER, "
            "BimReferencia TEXT, NumeroAditivo TEXT, Objeto TEXT, FundamentoLegal TEXT, Valor "
            "INTEGER, "
            "DataInicio TEXT, DataTermino TEXT, DataAssinatura TEXT, DataPublicacao TEXT)",
            "CREATE TABLE tabAnexo26Extratos (Bimreferencia TEXT, Banco TEXT, Agencia TEXT, "
            "Conta_corrente TEXT, descricao_conta TEXT)",
        });
}

// Rows that must come over stand beside rows that must stay behind: months or periods of another
// year (12/2014, 201406, 201412, 199901), and earlier bimesters of annexes from which the latest
// one is taken (201505, 201504). Their values or ids differ, so a wrong choice shows in the
// expected lines of carregaOAnoAnterior.
void preencheAnterior(const Banco& a)
{
    // Annex 05 shows how closing values travel: 201506, 1, 10, 20, 30 becomes 201601, 1, 30, 30,
    // 0, so the last column fills the third and fourth and the fifth starts at zero. In Annex 06
    // the values 100,00, 80,00, 70,00 and 60,00 move into the previous-year columns, while 90,00
    // and the x marks are not carried.
    executa(
        a,
        {
            "INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) VALUES "
            "('1', '01/2015', 100, '201501'), ('1', '01/2015', 150, '201502'), "
            "('2', '12/2014', 90, '201501')",
            "INSERT INTO tabAnexo05Movimento VALUES ('201506', 1, 10, 20, 30), "
            "('201506', 2, 11, 21, 31), ('201505', 1, 9, 9, 9)",
            "INSERT INTO tabAnexo06Movimento VALUES ('201506', 1, '100,00', '90,00', 'x', '80,00', "
            "'x', '70,00', 'x', '60,00', 'x', 'x'), ('201505', 1, '1', '1', '1', '1', '1', '1', "
            "'1', "
            "'1', '1', '1')",
            "INSERT INTO tabAnexo16Movimento VALUES ('201506', 1, 5, 6, 7, 8), ('201504', 1, 1, 1, "
            "1, 1)",
            "INSERT INTO tabAnexo17Movimento VALUES ('201506', 1, 5, 6, 7, 8), ('201504', 1, 1, 1, "
            "1, 1)",
            "INSERT INTO tabAnexo25Movimento (idMovimento, BimReferencia, Nome) VALUES "
            "(10, '201503', 'Ana'), (11, '201406', 'Velho')",
            "INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia, "
            "valor) "
            "VALUES (20, 10, '201504', 500)",
            "INSERT INTO tabAnexo26Extratos VALUES ('201504', '001', '1', '111', 'antiga'), "
            "('201506', '001', '2', '222', 'principal'), ('201506', '888', '3', '333', 'sem "
            "banco')",
            "INSERT INTO tabAnexo27Cargo VALUES ('C1', 'Professor', '1', '201506'), "
            "('C0', 'Velho', '1', '201412')",
            "INSERT INTO tabAnexo27Lotacao VALUES ('L1', 'Escola', '201506')",
            "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, matricula, cpf) VALUES "
            "(5, '201506', 'M1', '123')",
            "INSERT INTO tabAnexo27NivelFuncional VALUES ('N1', 'Nivel', '201506')",
            "INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome) VALUES ('201506', '123', "
            "'Ana')",
            "INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia) VALUES (1, '201504'), "
            "(2, '201506')",
            "INSERT INTO tabAnexo28Cessao (idCessao, BimReferencia) VALUES (1, '201502')",
            "INSERT INTO tabAnexo28Locacao (idLocacao, BimReferencia) VALUES (1, '201506'), "
            "(2, '201506')",
            "INSERT INTO tabAnexo28Veiculo (idVeiculo, idOrigem, BimReferencia) VALUES "
            "(1, 2, '201505'), (2, 1, '201506')",
            // Processes: 2 has no process number; 3 and 4 have no receipt (no procurement number).
            "INSERT INTO tabAnexo13Movimento VALUES (1, 'P-1', '001', 'PR', '201502'), "
            "(2, '', '002', 'CC', '201503'), (3, 'P-3', NULL, 'DL', '201504'), "
            "(4, 'P-4', NULL, NULL, '201504'), (5, 'P-5', '005', 'PR', '199901')",
            "INSERT INTO tabAnexo13ItensMovimento VALUES (1, 1, '2', '11222333000181', 'Empresa "
            "A'), "
            "(2, 1, '1', '12345678909', 'Pessoa B'), (3, 2, '1', '98765432100', 'Pessoa C'), "
            "(4, 3, '2', '44555666000199', 'Empresa D'), (5, 3, '1', '11144477735', 'Pessoa E'), "
            "(6, 4, '1', '22233344405', 'Pessoa F'), (7, 5, '1', '55566677788', 'Pessoa G')",
            "INSERT INTO tabAnexo13Contratos VALUES "
            "(1, 1, '201502', 'CT-1', 1000000, '2015-02-01 00:00:00', '2015-12-31 00:00:00', "
            "'2015-01-20 00:00:00', '2015-01-25 00:00:00'), "
            "(2, 2, '201502', 'CT-2', 2000000, NULL, NULL, NULL, NULL), "
            "(3, 3, '201503', 'CT-3', 3000000, NULL, NULL, NULL, NULL), "
            "(4, 4, '201504', 'CT-4', 4000000, NULL, NULL, NULL, NULL), "
            "(5, 5, '201504', 'CT-4', 5000000, NULL, NULL, NULL, NULL), "
            "(6, 6, '201504', 'CT-6', 6000000, NULL, NULL, NULL, NULL), "
            "(7, 7, '199901', 'CT-7', 7000000, NULL, NULL, NULL, NULL)",
            "INSERT INTO tabAnexo13Aditivos VALUES "
            "(1, 1, '201503', 'TA-1', 'Prazo', 'Lei 8666', 10000, '2015-03-01 00:00:00', "
            "'2015-06-30 00:00:00', '2015-02-27 00:00:00', '2015-02-28 00:00:00'), "
            "(2, 1, '201504', 'TA-2', 'Valor', 'Lei 8666', 20000, NULL, NULL, NULL, NULL), "
            "(3, 1, '201505', 'TA-3', 'Prazo', 'Lei 8666', 30000, NULL, NULL, NULL, NULL), "
            "(4, 3, '201504', 'TA-C', 'x', 'x', 1, NULL, NULL, NULL, NULL), "
            "(5, 4, '201505', 'TA-D', 'x', 'x', 1, NULL, NULL, NULL, NULL), "
            "(6, 5, '201505', 'TA-E', 'x', 'x', 1, NULL, NULL, NULL, NULL), "
            "(7, 6, '201506', 'TA-F', 'x', 'x', 1, NULL, NULL, NULL, NULL)",
        });
}

// What the new year's database holds before the carry-over.
void preencheNovo(const Banco& n)
{
    // These rows separate what the load replaces from what it keeps. In Annex 03 the month
    // decides, not the period: 03/2015 goes although it is filed under 201601, and 01/2016 stays.
    // Annexes 05, 06 and 13 lose their rows to last year's data. Account 1 of 201506 with its
    // responsible row and cargo C9 go; account 2, cargo C8 and acquisition 50 stay.
    executa(
        n,
        {
            "INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, "
            "idTipoDocumentoIdentificador, "
            "Nome) VALUES (70000, '11222333000181', 2, 'Empresa A ja cadastrada')",
            "INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) VALUES "
            "('9', '03/2015', 1, '201601'), ('9', '01/2016', 2, '201601')",
            "INSERT INTO tabAnexo05Movimento VALUES ('201601', 7, 1, 1, 1)",
            "INSERT INTO tabAnexo06Movimento (BimReferencia, Campo) VALUES ('201601', 7)",
            "INSERT INTO tabAnexo13Contratos (BimReferencia, NumeroContrato) VALUES ('201601', "
            "'NOVO')",
            "INSERT INTO tabAnexo26ContaBancaria (idAnexo26ContaBancaria, bimestre_referencia, "
            "numero_agencia) VALUES (1, '201506', 'removida'), (2, '201601', 'mantida')",
            "INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, bimestre_referencia) "
            "VALUES (1, '201506')",
            "INSERT INTO tabAnexo27Cargo VALUES ('C9', 'x', '1', '201501'), ('C8', 'y', '1', "
            "'201601')",
            "INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia) VALUES (50, '201601')",
        });
}

// Holds two bodies, PMANTIGO as last year and PMNOVO as this year. The test has its own handle on
// each database while the carry-over gets the same files by path, so a test can alter the source
// before the call and read the result after it.
struct Migracao
{
    // Members are destroyed in reverse order, so this place at the top keeps the program alive
    // until both database handles below are gone.
    ProgramaTeste p;
    QString origem;
    QString destino;
    Banco anterior;
    Banco novo;
    Sessao sessao; // this year's body, its third bimester open
    Migracao()
    {
        // The order of the two calls matters: the body created last is the current one, and
        // SessaoAtual then returns the session of this year's body.
        p.criaOrgao(QStringLiteral("P001"), QStringLiteral("PMANTIGO"));
        p.criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNOVO"));
        sessao = SessaoAtual();
        origem = p.caminho(QStringLiteral("PMANTIGO/") + NomeBancoPadrao);
        destino = p.caminho(QStringLiteral("PMNOVO/") + NomeBancoPadrao);
        anterior = Banco::abre(origem);
        // The layout has to be in place first, because several inserts give their values by
        // position and match the old columns.
        layoutAnterior(anterior);
        preencheAnterior(anterior);
        novo = Banco::abre(destino);
        preencheNovo(novo);
        // The key of this period is 201603, which is what rows moved to the open period carry in
        // the expected lines.
        sessao.periodo = Bimestre(2016, 3);
    }
    // Reads from the new database. NULL is written as NULO to keep it apart from empty text: the
    // row of CT-2, which has no addenda, shows four empty fields and then NULO five times.
    QStringList linhas(const QString& sql) const
    {
        QStringList r;
        for (Consulta c = novo.consulta(sql); !c.eof(); c.proximo()) {
            QStringList campos;
            for (int i = 0; i < c.colunas(); ++i)
                campos << (c.valor(i).isNull() ? QStringLiteral("NULO") : c.texto(i));
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }
    // Last year's database as the previous installation's Jet file, at the same path.
    void emJet()
    {
        // The handle closes first because the file is converted in place, under the same path. It
        // comes back opened for reading, so a test that alters the source has to do so before this
        // call.
        anterior.fecha();
        EscritorJet::ConverteParaJet(origem);
        anterior = Banco::abreLeitura(origem);
    }
    QByteArray resumoOrigem() const
    {
        // Hashes the bytes of the file and not its rows, so even a write that leaves the data
        // equal would show. A file that cannot be opened gives an empty array.
        QFile f(origem);
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }
    qint64 conta(const QString& tabela) const
    {
        // The argument is pasted after FROM, so a caller may add an alias or a WHERE clause to the
        // table name, as the Annex 26 checks do.
        return novo.escalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toLongLong();
    }
    // Every row of every table of the new database.
    QStringList retrato() const
    {
        // The list of tables comes from the database itself, so a table that was added or lost
        // changes the picture too. The # line before each table keeps an empty one visible, and
        // the rowid order makes two readings of the same content equal line by line.
        QStringList r;
        for (const QString& t : novo.tabelas()) {
            r << QStringLiteral("#") + t;
            r << linhas(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" ORDER BY rowid"));
        }
        return r;
    }
};

} // namespace

// Each test builds its own Migracao, so no test sees the databases of another; what they share is
// the record of pointer changes, which init clears.
class TstTransporte : public QObject
{
    Q_OBJECT
private:
    QList<bool> m_ponteiro;

private Q_SLOTS:
    void init()
    {
        m_ponteiro.clear();
        // The handler captures this, so cleanup has to install an empty one; otherwise a pointer
        // change after the test object is gone would call into a dead object.
        Ponteiro::Instala([this](bool ocupado) { m_ponteiro << ocupado; });
    }
    void cleanup() { Ponteiro::Instala({}); }

    // The rows come from EscritorJet and fill the jet column. The expected tables are the same for
    // each row; just the pointer sequence depends on jet.
    void carregaOAnoAnterior_data() { EscritorJet::FormatosDoAnterior(); }
    void carregaOAnoAnterior()
    {
        QFETCH(bool, jet);
        Migracao g;
        if (jet) g.emJet();
        // Taken after the conversion, because emJet rewrites the file; an earlier hash would
        // differ in the Jet run even if the import changed nothing.
        const QByteArray antes = g.resumoOrigem();
        MensagensGravadas m;
        // Discards pointer changes from the preparation of the fixture, so the list holds those of
        // the import alone.
        m_ponteiro.clear();
        // The false says that the body was not created in this run. With a period open, the Annex
        // 03 rows then go to 201603 and not to 201601; periodos covers the other combinations.
        QVERIFY(ImportaAnoAnterior(g.origem, g.destino, false, g.sessao.periodo, caixas()));
        // A Jet file is read first, under the hourglass of its own.
        QCOMPARE(m_ponteiro,
                 jet ? (QList<bool>{true, false, true, false}) : (QList<bool>{true, false}));
        QCOMPARE(g.resumoOrigem(), antes);
        QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join('\n')));

        // 03: last year's months of every bimester, into the open period.
        QCOMPARE(
            g.linhas("SELECT Campo, AnoMes, Valor, BimReferencia FROM tabAnexo03Movimento "
                     "ORDER BY Id"),
            (QStringList{"9|01/2016|2|201601", "1|01/2015|100|201603", "1|01/2015|150|201603"}));
        // 05: bimester 06 opens the year.
        QCOMPARE(g.linhas("SELECT * FROM tabAnexo05Movimento ORDER BY Campo"),
                 (QStringList{"201601|1|30|30|0", "201601|2|31|31|0"}));
        // 06: the year's values zero, last year's in the previous-year columns.
        QCOMPARE(g.linhas("SELECT * FROM tabAnexo06Movimento"),
                 (QStringList{"201601|1|0,00|0,00|100,00|0,00|80,00|0,00|70,00|0,00|60,00|NULO"}));
        // Of 201506, 1, 5, 6, 7, 8 just the last value comes over: 8 moves to the third column and
        // the others start at zero. The target is bimester 02 here, not 01 as in Annexes 05 and
        // 06, and the row of 201504 is left behind.
        QCOMPARE(g.linhas("SELECT * FROM tabAnexo16Movimento"), (QStringList{"201602|1|8|0|0|0"}));
        QCOMPARE(g.linhas("SELECT * FROM tabAnexo17Movimento"), (QStringList{"201602|1|8|0|0|0"}));
        // 25: last year's rows with their ids, so the accountability keeps its advance.
        QCOMPARE(g.linhas("SELECT idMovimento, BimReferencia, Nome FROM tabAnexo25Movimento"),
                 (QStringList{"10|201503|Ana"}));
        QCOMPARE(g.linhas("SELECT idPrestacao, idMovimento, valor FROM tabAnexo25PrestacaoContas"),
                 (QStringList{"20|10|500"}));
        // 26: the latest statements become accounts of the open period, each with one
        // responsible row; last year's account goes with its responsible row.
        QCOMPARE(g.linhas("SELECT bimestre_referencia, Banco_idBanco, numero_agencia, "
                          "conta_corrente, descricao_conta FROM tabAnexo26ContaBancaria "
                          "ORDER BY idAnexo26ContaBancaria"),
                 (QStringList{"201603|NULO|mantida|NULO|NULO", "201603|1|2|222|principal",
                              "201603|NULO|3|333|sem banco"}));
        // The join leaves out responsible rows whose account is gone. Three rows here and three in
        // the whole table mean that nothing of the removed account 1 remains. Account 2 was seeded
        // without such a row, so the import has to give it one as well.
        QCOMPARE(g.linhas("SELECT r.idAnexo26ContaBancaria, r.Pessoa_idPessoa, "
                          "r.bimestre_referencia FROM tabAnexo26ContaResponsavel r JOIN "
                          "tabAnexo26ContaBancaria c USING (idAnexo26ContaBancaria) ORDER BY 1")
                     .size(),
                 3);
        QCOMPARE(g.conta("tabAnexo26ContaResponsavel"), 3);
        // Counts the rows that break the rule, so zero is the wanted result: a responsible row
        // starts without a person and carries the open period.
        QCOMPARE(g.conta("tabAnexo26ContaResponsavel WHERE Pessoa_idPessoa IS NOT NULL OR "
                         "bimestre_referencia <> '201603'"),
                 0);
        // 27: last year's rows replace last year's rows only.
        QCOMPARE(g.linhas("SELECT Codigo, BimReferencia FROM tabAnexo27Cargo ORDER BY Codigo"),
                 (QStringList{"C1|201506", "C8|201601"}));
        QCOMPARE(g.conta("tabAnexo27Lotacao"), 1);
        QCOMPARE(g.linhas("SELECT idAnexo27, matricula FROM tabAnexo27Movimento"),
                 (QStringList{"5|M1"}));
        QCOMPARE(g.conta("tabAnexo27NivelFuncional"), 1);
        QCOMPARE(g.conta("tabAnexo27Pessoal"), 1);
        // 28: each table its own latest period; every row then in the open period.
        QCOMPARE(g.linhas("SELECT idAquisicao, BimReferencia FROM tabAnexo28Aquisicao ORDER BY 1"),
                 (QStringList{"2|201603", "50|201603"}));
        // Nothing is later than 201502 among the cessions, so that row is the latest and comes
        // over. Acquisitions have 201506, so their row of 201504 stays behind.
        QCOMPARE(g.linhas("SELECT idCessao, BimReferencia FROM tabAnexo28Cessao"),
                 (QStringList{"1|201603"}));
        QCOMPARE(g.linhas("SELECT idLocacao FROM tabAnexo28Locacao ORDER BY 1"),
                 (QStringList{"1", "2"}));
        // Vehicle 2 of 201506 arrives with idVeiculo and idOrigem unchanged and with its period
        // moved to 201603; vehicle 1 of 201505 does not come.
        QCOMPARE(g.linhas("SELECT idVeiculo, idOrigem, BimReferencia FROM tabAnexo28Veiculo"),
                 (QStringList{"2|1|201603"}));

        // 13: contracts of processes with a number, each with its own participant;
        // two contracts with one number in one period are one contract.
        QCOMPARE(g.linhas("SELECT c.BimReferencia, c.NumeroProcessoDespesa, "
                          "c.NumeroReciboAnexo38, c.NumeroContrato, c.ValorContrato, "
                          "p.numeroDocumentoIdentificador FROM tabAnexo13Contratos c JOIN Pessoa p "
                          "ON p.idPessoa = c.Pessoa_idPessoa ORDER BY c.idContrato"),
                 (QStringList{"201502|P-1||CT-1|1000000|11222333000181",
                              "201502|P-1||CT-2|2000000|12345678909",
                              "201504|P-3||CT-4|4000000|44555666000199",
                              "201504|P-4||CT-6|6000000|22233344405"}));
        // The person already registered is reused.
        QCOMPARE(g.linhas("SELECT Pessoa_idPessoa FROM tabAnexo13Contratos WHERE NumeroContrato = "
                          "'CT-1'"),
                 (QStringList{"70000"}));
        // The names differ between the two databases, Empresa A and Empresa A ja cadastrada, so a
        // single row shows that the person was matched by document number.
        QCOMPARE(g.conta("Pessoa WHERE numeroDocumentoIdentificador = '11222333000181'"), 1);
        // The second participant of CT-4 still enters the register; C and G do not.
        QCOMPARE(
            g.linhas("SELECT Nome, idTipoDocumentoIdentificador, Deletado, PessoaOrdenador "
                     "FROM Pessoa WHERE idPessoa > 70000 ORDER BY idPessoa"),
            (QStringList{"Pessoa B|1|0|0", "Empresa D|2|0|0", "Pessoa E|1|0|0", "Pessoa F|1|0|0"}));
        // Addenda follow their contract. TA-C is absent because CT-3 belongs to process 2, whose
        // number is empty. TA-E was written for the second CT-4 and now hangs on the merged
        // contract beside TA-D.
        QCOMPARE(g.linhas("SELECT c.NumeroContrato, a.BimReferencia, a.NumeroTermo, a.Objetivo, "
                          "a.FundamentoLegal, a.Valor, a.InicioVigencia, a.TerminoVigencia, "
                          "a.DataAssinatura, a.DataPublicacao FROM tabAnexo13Aditivos a JOIN "
                          "tabAnexo13Contratos c USING (idContrato) ORDER BY a.idAditivo"),
                 (QStringList{"CT-1|201503|TA-1|Prazo|Lei 8666|10000|2015-03-01 00:00:00|"
                              "2015-06-30 00:00:00|2015-02-27 00:00:00|2015-02-28 00:00:00",
                              "CT-1|201504|TA-2|Valor|Lei 8666|20000|NULO|NULO|NULO|NULO",
                              "CT-1|201505|TA-3|Prazo|Lei 8666|30000|NULO|NULO|NULO|NULO",
                              // A contract without addenda: one row with only the contract filled.
                              "CT-2|||||NULO|NULO|NULO|NULO|NULO",
                              "CT-4|201505|TA-D|x|x|1|NULO|NULO|NULO|NULO",
                              "CT-4|201505|TA-E|x|x|1|NULO|NULO|NULO|NULO",
                              "CT-6|201506|TA-F|x|x|1|NULO|NULO|NULO|NULO"}));
        // Three rows for CT-1, one for CT-2, two for CT-4 and one for CT-6 make 7. The joined list
        // above has the same number, so no addendum is without its contract.
        QCOMPARE(g.conta("tabAnexo13Aditivos"), 7);
        // The work tables never outlive the carry-over's transaction.
        QVERIFY(!g.novo.existeTabela(TabelaContratosAnterior));
        QVERIFY(!g.novo.existeTabela(TabelaAditivosAnterior));
        // Last year's database is only read.
        QCOMPARE(
            g.anterior.escalar(QStringLiteral("SELECT count(*) FROM tabAnexo13Contratos")).toInt(),
            7);
    }

    // The period of the Annex 03 rows, and of 26 and 28 when the program has none open.
    void periodos_data()
    {
        QTest::addColumn<bool>("novoOrgao");
        QTest::addColumn<QString>("aberto");
        QTest::addColumn<QString>("anexo03");
        QTest::addColumn<QString>("anexos26e28");
        QTest::newRow("periodo aberto") << false << "201603"
                                        << "201603"
                                        << "201603";
        // For a body created in the same run the open period does not count for Annex 03, whose
        // rows go to bimester 01, yet it still applies to Annexes 26 and 28.
        QTest::newRow("orgao criado na execucao") << true << "201603"
                                                  << "201601"
                                                  << "201603";
        QTest::newRow("nenhum periodo aberto") << false << ""
                                               << "201601"
                                               << "201601";
    }
    void periodos()
    {
        QFETCH(bool, novoOrgao);
        QFETCH(QString, aberto);
        QFETCH(QString, anexo03);
        QFETCH(QString, anexos26e28);
        Migracao g;
        MensagensGravadas m;
        // Replaces the period that Migracao opened, so this has to come before the import receives
        // it.
        g.sessao.periodo = Bimestre::DaChave(aberto);
        QVERIFY(ImportaAnoAnterior(g.origem, g.destino, novoOrgao, g.sessao.periodo, caixas()));
        // The month filter leaves out the seeded 01/2016 row, which keeps 201601 and would add a
        // second line whenever the expected period is 201603.
        QCOMPARE(g.linhas("SELECT DISTINCT BimReferencia FROM tabAnexo03Movimento WHERE AnoMes = "
                          "'01/2015'"),
                 QStringList{anexo03});
        // A single distinct period also covers the kept account, which was seeded in 201601 and
        // has to move along with the accounts that are added.
        QCOMPARE(g.linhas("SELECT DISTINCT bimestre_referencia FROM tabAnexo26ContaBancaria"),
                 QStringList{anexos26e28});
        QCOMPARE(g.linhas("SELECT DISTINCT bimestre_referencia FROM tabAnexo26ContaResponsavel"),
                 QStringList{anexos26e28});
        QCOMPARE(g.linhas("SELECT DISTINCT BimReferencia FROM tabAnexo28Veiculo"),
                 QStringList{anexos26e28});
    }

    // Without contracts last year the new year's Annex 13 stays as it was; without
    // bimester 06 the closing-value annexes end empty.
    void anoAnteriorSemDados()
    {
        Migracao g;
        MensagensGravadas m;
        executa(g.anterior, {"DELETE FROM tabAnexo13Contratos", "DELETE FROM tabAnexo13Aditivos",
                             "DELETE FROM tabAnexo05Movimento", "DELETE FROM tabAnexo06Movimento",
                             "DELETE FROM tabAnexo16Movimento", "DELETE FROM tabAnexo17Movimento"});
        QVERIFY(ImportaAnoAnterior(g.origem, g.destino, false, g.sessao.periodo, caixas()));
        QCOMPARE(g.linhas("SELECT NumeroContrato FROM tabAnexo13Contratos"), QStringList{"NOVO"});
        // The seven participants are still in the source, but without contracts none of them is
        // registered, so the person from preencheNovo remains the only one.
        QCOMPARE(g.conta("Pessoa"), 1);
        for (const char* t : {"tabAnexo05Movimento", "tabAnexo06Movimento", "tabAnexo16Movimento",
                              "tabAnexo17Movimento"})
            QCOMPARE(g.conta(QString::fromLatin1(t)), 0);
        // Annexes 03 and 25 to 28 still had rows to bring over, so copying those does not turn the
        // pointer busy by itself. The list was last cleared in init, which means that building the
        // fixture adds no change either.
        QCOMPARE(m_ponteiro, QList<bool>{});
    }

    // A failure anywhere leaves the new database exactly as it was.
    void tudoOuNada_data()
    {
        // The text steers the test below: it picks the damage to do, and a value that begins with
        // jet also turns the source into a Jet file.
        QTest::addColumn<QString>("falha");
        QTest::newRow("coluna a mais no ultimo bloco") << "coluna";
        QTest::newRow("tabela ausente na origem") << "tabela";
        QTest::newRow("origem ausente") << "origem";
        QTest::newRow("tabela ausente no arquivo jet") << "jet tabela";
        QTest::newRow("arquivo jet danificado") << "jet danificado";
        QTest::newRow("arquivo jet em uso") << "jet em uso";
    }
    void tudoOuNada()
    {
        QFETCH(QString, falha);
        Migracao g;
        MensagensGravadas m;
        QString origem = g.origem;
        if (falha == QLatin1String("coluna"))
            g.anterior.executa(
                QStringLiteral("ALTER TABLE tabAnexo28Veiculo ADD COLUMN Extra TEXT"));
        else if (falha == QLatin1String("tabela"))
            g.anterior.executa(QStringLiteral("DROP TABLE tabAnexo26Extratos"));
        else if (falha == QLatin1String("jet tabela"))
            g.anterior.executa(QStringLiteral("DROP TABLE tabAnexo26Extratos"));
        else if (falha == QLatin1String("origem"))
            origem = g.p.caminho(QStringLiteral("NADA/") + NomeBancoPadrao);
        // The conversion comes after the table was dropped, so the Jet file lacks it too.
        if (falha.startsWith(QLatin1String("jet"))) g.emJet();
        // Stays empty for the cases without a fixed reason. A string contains the empty string, so
        // the check of the box text then passes for them.
        QString motivo;
        if (falha == QLatin1String("jet tabela")) {
            // The prefix anterior is the name under which the source is attached; the message
            // shows that the content of a Jet file is queried under it as well.
            motivo = QStringLiteral("no such table: anterior.tabAnexo26Extratos");
        } else if (falha == QLatin1String("jet danificado")) {
            // Without its last ten bytes the file is incomplete, and the reader has to report that
            // instead of carrying over what is left.
            QFile f(origem);
            QVERIFY(f.resize(f.size() - 10));
            motivo = QStringLiteral("está danificado e não pode ser lido");
        } else if (falha == QLatin1String("jet em uso")) {
            // Jet marks a database in use by a lock file beside it, with the same base name and
            // the ending ldb. The presence of the file is what counts here: f closes at the end of
            // this block, before the import runs, and the file stays on disk.
            QFile f(QFileInfo(origem).dir().filePath(QStringLiteral("Vadu.ldb")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            motivo = QStringLiteral("está em uso por outro programa");
        }
        // Taken right before the call and after the source was prepared, so a difference can come
        // from the failed import alone.
        const QStringList antes = g.retrato();

        QVERIFY(!ImportaAnoAnterior(origem, g.destino, true, g.sessao.periodo, caixas()));

        // One failure gives one box; a second report of the same error from another layer would
        // break this count.
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(m.ultima().texto.startsWith(QStringLiteral("Erro Importando Dados dos Anexos\r")));
        QVERIFY2(m.ultima().texto.contains(motivo), qPrintable(m.ultima().texto));
        QCOMPARE(m.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
        QCOMPARE(m.ultima().icone, Icone::Critico);
        QCOMPARE(g.retrato(), antes);
        // The source path points into a folder that does not exist, and the failed attempt to open
        // it must not create that folder.
        QVERIFY(!QFileInfo::exists(g.p.caminho(QStringLiteral("NADA"))));
        QVERIFY(!g.novo.existeTabela(TabelaContratosAnterior));
        QVERIFY(!g.novo.existeTabela(TabelaAditivosAnterior));
        // The source is no longer attached: a new carry-over can run.
        if (falha == QLatin1String("coluna")) {
            // The extra column made the copy fail, so the table is replaced by one without it. The
            // new one is empty and has just two columns, which is enough for the import to
            // succeed. A source left attached by the failed run would stand in the way of
            // attaching it again under the same name.
            g.anterior.executa(QStringLiteral("DROP TABLE tabAnexo28Veiculo"));
            g.anterior.executa(QStringLiteral("CREATE TABLE tabAnexo28Veiculo (idVeiculo INTEGER "
                                              "PRIMARY KEY, BimReferencia TEXT)"));
            QVERIFY(ImportaAnoAnterior(origem, g.destino, true, g.sessao.periodo, caixas()));
        }
    }

    void destinoAusente()
    {
        Migracao g;
        MensagensGravadas m;
        // The folder exists and just the file is absent. Opening an SQLite database under such a
        // path creates an empty one by default, so the import has to test for the file first.
        const QString destino = g.p.caminho(QStringLiteral("PMNOVO/outro.mdb"));
        QVERIFY(!ImportaAnoAnterior(g.origem, destino, false, g.sessao.periodo, caixas()));
        QCOMPARE(m.caixas.size(), 1);
        // No icon and the program's title show that this came through the aviso callback, as a
        // notice, and not through erro as in tudoOuNada.
        QCOMPARE(m.ultima().icone, Icone::Nenhum);
        QCOMPARE(m.ultima().titulo, QStringLiteral("VADU"));
        QVERIFY(!QFile::exists(destino));
        QVERIFY(!AbreBancoDestino(destino, caixas()));
        QVERIFY(AbreBancoDestino(g.destino, caixas()));
        // After a successful AbreBancoDestino the open database is reached through BancoDestino,
        // which reports its path in absolute form.
        QCOMPARE(BancoDestino().caminho(), QFileInfo(g.destino).absoluteFilePath());
    }

    // Work tables that an earlier version left in the body (a carry-over killed
    // after its commit) are dropped by the next carry-over, which then runs.
    void tabelasDeTrabalhoQueSobraramSaoApagadas()
    {
        Migracao g;
        MensagensGravadas m;
        // The leftovers have a single column x and could not hold contracts or addenda, so the
        // import would fail if it went on using them.
        g.novo.executa(QStringLiteral("CREATE TABLE Anexo13Contratos2015 (x INTEGER)"));
        g.novo.executa(QStringLiteral("CREATE TABLE Anexo13Aditivos2015 (x INTEGER)"));
        QVERIFY(ImportaAnoAnterior(g.origem, g.destino, false, g.sessao.periodo, caixas()));
        QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join(QLatin1Char('\n'))));
        // Four is the count of an undisturbed load: CT-1, CT-2, CT-4 and CT-6.
        QCOMPARE(g.conta("tabAnexo13Contratos"), 4);
        QVERIFY(!g.novo.existeTabela(TabelaContratosAnterior));
        QVERIFY(!g.novo.existeTabela(TabelaAditivosAnterior));
    }

    // A second run replaces the replaced annexes, appends nothing twice where ids
    // are kept, and adds no Annex 26 account twice.
    void segundaCarga()
    {
        Migracao g;
        MensagensGravadas m;
        QVERIFY(ImportaAnoAnterior(g.origem, g.destino, false, g.sessao.periodo, caixas()));
        // Annex 26 is left out of the list because it has checks of its own below. For these
        // tables equal counts are enough to show rows that were appended twice.
        const QStringList tabelas{
            "tabAnexo03Movimento",       "tabAnexo05Movimento", "tabAnexo06Movimento",
            "tabAnexo13Contratos",       "tabAnexo13Aditivos",  "Pessoa",
            "tabAnexo16Movimento",       "tabAnexo17Movimento", "tabAnexo25Movimento",
            "tabAnexo25PrestacaoContas", "tabAnexo27Cargo",     "tabAnexo27Movimento",
            "tabAnexo28Aquisicao",       "tabAnexo28Veiculo"};
        QHash<QString, qint64> primeira;
        for (const QString& t : tabelas)
            primeira[t] = g.conta(t);
        QVERIFY(!g.novo.existeTabela(TabelaContratosAnterior));

        // Runs on the result of the first load and not on a new fixture, so last year's rows now
        // meet their own copies in the new database.
        QVERIFY(ImportaAnoAnterior(g.origem, g.destino, false, g.sessao.periodo, caixas()));
        QVERIFY(m.caixas.isEmpty());
        for (const QString& t : tabelas)
            QCOMPARE(g.conta(t), primeira[t]);
        // Annex 26: an account already there is not added again, nor given a second
        // holder row without a person.
        QCOMPARE(g.conta("tabAnexo26ContaBancaria"), 3);
        QCOMPARE(g.conta("tabAnexo26ContaResponsavel"), 3);
        // Equal totals could hide a responsible row whose account was replaced under another id,
        // so rows without an account are counted directly. The alias r works because conta pastes
        // the text after FROM.
        QCOMPARE(g.conta("tabAnexo26ContaResponsavel r WHERE NOT EXISTS (SELECT 1 FROM "
                         "tabAnexo26ContaBancaria c WHERE c.idAnexo26ContaBancaria = "
                         "r.idAnexo26ContaBancaria)"),
                 0);
    }

    void origemComApostrofo()
    {
        Migracao g;
        MensagensGravadas m;
        // An apostrophe ends a text literal in SQL, so a path pasted as it is into the statement
        // that attaches the source would break it. The accent and the blank in the file name are
        // tried along with it.
        const QString pasta = g.p.caminho(QStringLiteral("D'Ávila"));
        QVERIFY(QDir().mkpath(pasta));
        g.anterior.copiaCompactada(pasta + QStringLiteral("/vadu 2015.mdb"));
        QVERIFY(ImportaAnoAnterior(pasta + QStringLiteral("/vadu 2015.mdb"), g.destino, false,
                                   g.sessao.periodo, caixas()));
        QCOMPARE(g.conta("tabAnexo13Contratos"), 4);
    }

    void excluiTabela()
    {
        Migracao g;
        // A fresh body has no work table, so this shows that dropping an absent table is an error
        // and not a silent success.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, ExcluiTabela(TabelaContratosAnterior, g.destino));
        const QString ausente = g.p.caminho(QStringLiteral("nada.mdb"));
        // Pessoa is a table that a body does have, so it is the absent file that makes this call
        // fail; the check after it shows that the attempt created no file.
        QVERIFY_THROWS_EXCEPTION(Erro, ExcluiTabela(QStringLiteral("Pessoa"), ausente));
        QVERIFY(!QFile::exists(ausente));
        // A table name cannot be bound as an SQL parameter and has to stand in the statement text.
        // A name with a semicolon and further words must therefore be refused, and Pessoa must
        // survive the attempt.
        QVERIFY_THROWS_EXCEPTION(ErroBanco,
                                 ExcluiTabela(QStringLiteral("Pessoa; DROP"), g.destino));
        QVERIFY(g.novo.existeTabela(QStringLiteral("Pessoa")));
    }
};

VADU_TESTE_NUCLEO(TstTransporte)
#include "tst_transporte.moc"
