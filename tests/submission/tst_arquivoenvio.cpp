/*
 * Checks the making of a period's submission file: a copy of the live database is filtered by a
 * rule per table, stripped of passwords, packed, verified and copied to a destination folder. The
 * success tests fill tables, run gera() and unpack data0316.lrf to look inside; the failure tests
 * spoil one stage and demand that an earlier file survives unchanged. The tests share the body
 * opened by initTestCase(), and init() empties the tables, sets the period that names the file and
 * deletes leftovers before each one.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "platform/Arquivos.h"
#include "platform/Compactador.h"
#include "submission/ArquivoEnvio.h"
#include "support/GzipDoSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace BancoTeste;

namespace {

// Every row of every table, as text: what must not change in the live database.
QString retrato(const Banco& b)
{
    QString r;
    for (const QString& t : b.tabelas()) {
        r += QStringLiteral("#") + t + QLatin1Char('\n');
        // SQL promises no row order by itself; sorting by rowid makes two pictures of an unchanged
        // table come out equal.
        for (Consulta c = b.consulta(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(t));
             !c.eof(); c.proximo()) {
            // NULL gets a mark of its own, so a NULL turned into empty text, or the reverse,
            // counts as a change.
            for (int i = 0; i < c.colunas(); ++i)
                r += (c.valor(i).isNull() ? QStringLiteral("<nulo>") : c.valor(i).toString()) +
                     QLatin1Char('|');
            r += QLatin1Char('\n');
        }
    }
    return r;
}

QString pastaOrgao()
{
    return CaminhoPrograma(Estado().CaminhoDados);
}

// A run as the generation window makes it, on the test's session, with the window's boxes.
ResultadoEnvio gera(const Sessao& s, const QString& destino,
                    std::function<void(const QString&)> status = {})
{
    return GeraArquivoEnvio(s, destino, AvisosDaGeracao(std::move(status)));
}

// Counts in whichever database it is given, such as the unpacked copy, whereas the fixture's
// conta() reads the open body database. Table and condition become SQL text as they stand.
qint64 contaEm(const Banco& b, const QString& tabela, const QString& condicao = "1")
{
    return b.escalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabela, condicao))
        .toLongLong();
}

} // namespace

// QObject has to be the first base, as moc requires. The destination folder lives as long as the
// object and init() clears only the body's folder, so files copied there by one test are still
// there in the next.
class tst_ArquivoEnvio : public QObject, public FixtureEnvio
{
    Q_OBJECT

    QTemporaryDir m_destino;

    // Gives the tables of the loop one row for each of 201601, 201602 and 201603, while the open
    // period is 201603. In the file a filtered table must then hold one row, and a register kept
    // whole must hold three.
    void preencheTresBimestres()
    {
        for (const char* bim : {"201601", "201602", "201603"}) {
            const QString p = QString::fromLatin1(bim);
            insere("tabReceitaMovimento", {{"BimReferencia", p}, {"Codigo_tabReceitaCodigo", "1"}});
            insere("tabAnexo14Movimento", {{"bimestre_referencia", p}, {"nota_empenho", "N" + p}});
            insere("tabAnexo13Contratos", {{"BimReferencia", p}});
            insere("tabAnexo21Movimento", {{"BimReferencia", p}});
            insere("tabAnexo26ContaBancaria", {{"bimestre_referencia", p}});
            insere("Fontes", {{"BimReferencia", p}});
            insere("ClassificacaoProgramaticaPrograma", {{"bimestre_referencia", p}});
            insere("ClassificacaoProgramaticaProjeto", {{"bimestre_referencia", p}});
            insere("tabControleMovimento", {{"BimReferencia", p}});
        }
        // A NULL period equals no period, so the filtered table loses this row and ends with none,
        // while the Annex 14 register keeps its own and ends with four.
        insere("tabDespesaMovimento", {{"BimReferencia", QVariant()}});
        insere("tabAnexo14Movimento", {{"bimestre_referencia", QVariant()}});
        // Backup flag and period get values the file must not carry: the copy has to show 0 and
        // 201603, and the revision with a space in front.
        insere("tabChave", {{"Codigo_tabOrgaos", "P001"},
                            {"RevisaoAtual", "1.52.0"},
                            {"backup", 1},
                            {"bimreferencia", "201601"}});
    }

    // An earlier submission file of the period, then a run that must fail and
    // leave it as it was, with no partial file. Answers the failure's text.
    QString falhaMantendoOAnterior()
    {
        const QString anterior = QDir(pastaOrgao()).filePath("data0316.lrf");
        {
            // The block closes the file, and so flushes it, before the run starts and before it is
            // opened again below.
            QFile f(anterior);
            if (!f.open(QIODevice::WriteOnly)) return {};
            f.write("anterior");
        }
        // Stays empty if the run throws no Erro. An empty answer therefore stands for every broken
        // expectation, whether an unexpected success, a changed earlier file, a leftover partial
        // or a run still marked as going on, and callers need only test for it.
        QString texto;
        try {
            gera(m_sessao, m_destino.path());
        } catch (const Erro& e) {
            texto = e.descricao();
        }
        QFile f(anterior);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != "anterior") return {};
        for (const char* parcial : {"export.mdb", "export2.mdb", "data0316.lrf.novo"})
            if (QFile::exists(QDir(pastaOrgao()).filePath(parcial))) return {};
        // The mark must be cleared on the failing path too, since a run started while it is set is
        // refused, as naoRodaDuasVezes() shows.
        if (GeracaoEmAndamento()) return {};
        return texto;
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabReceitaMovimento", "tabDespesaMovimento", "tabAnexo14Movimento",
                      "tabAnexo13Contratos", "tabAnexo21Movimento", "tabAnexo26ContaBancaria",
                      "Fontes", "ClassificacaoProgramaticaPrograma",
                      "ClassificacaoProgramaticaProjeto", "tabControleMovimento", "tabChave"});
        // The patterns take in data0316.lrf, data0316.lrf.novo, export.mdb and export2.mdb.
        // QFile::remove does not delete folders, so a test that makes one under these names has to
        // remove it itself.
        for (const QString& f : QDir(pastaOrgao()).entryList({"*.lrf*", "export*"}))
            QFile::remove(QDir(pastaOrgao()).filePath(f));
    }

    void nomeDoArquivo()
    {
        // Two digits of the bimester come first, then two of the year: bimester 3 of 2016 gives
        // 0316.
        QCOMPARE(NomeArquivoEnvio(Bimestre(2016, 3)), QStringLiteral("data0316.lrf"));
        QCOMPARE(NomeArquivoEnvio(Bimestre(2015, 6)), QStringLiteral("data0615.lrf"));
    }

    void regras_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QStringList>("colunas");
        // The rule travels as int, a type that QTest can already store and print.
        QTest::addColumn<int>("regra");
        QTest::addColumn<QString>("periodo");
        const QStringList bim = {"id", "BimReferencia"};
        // This table and the next have a period column, yet their names decide first: neither is
        // filtered by it.
        QTest::newRow("sistema") << "sqlite_sequence" << bim << int(RegraTabela::Sistema) << "";
        QTest::newRow("til") << "~tmp" << bim << int(RegraTabela::Temporaria) << "";
        QTest::newRow("anexo 14") << "tabAnexo14_Liquidacao" << QStringList{"bimestre_referencia"}
                                  << int(RegraTabela::Registro) << "";
        QTest::newRow("anexo 13") << "tabAnexo13Aditivos" << bim << int(RegraTabela::Registro)
                                  << "";
        QTest::newRow("anexo 26") << "tabAnexo26ContaResponsavel" << bim
                                  << int(RegraTabela::Registro) << "";
        QTest::newRow("fontes") << "Fontes" << bim << int(RegraTabela::Registro) << "";
        // Only the exact name Fontes is a register here; a longer name that starts with it is
        // filtered like an ordinary table.
        QTest::newRow("fontes municipais")
            << "FontesGovernoMunicipal" << bim << int(RegraTabela::Filtrada) << "BimReferencia";
        QTest::newRow("programas")
            << "ClassificacaoProgramaticaProjeto" << bim << int(RegraTabela::Registro) << "";
        // Names are matched with their case: in lower case the Annex 14 prefix is not recognised,
        // so the period column decides.
        QTest::newRow("caixa do nome")
            << "tabanexo14x" << bim << int(RegraTabela::Filtrada) << "BimReferencia";
        // Column names are matched with their case as well, which leaves tabChave without a period
        // column. Its row is thus not filtered away although it may name another period.
        QTest::newRow("coluna em outra caixa")
            << "tabChave" << QStringList{"bimreferencia"} << int(RegraTabela::SemPeriodo) << "";
        // With two period columns the first in table order wins, not a preferred name:
        // bimestre_referencia stands before BimReferencia here.
        QTest::newRow("primeira coluna de período")
            << "tabX" << QStringList{"a", "bimestre_referencia", "BimReferencia"}
            << int(RegraTabela::Filtrada) << "bimestre_referencia";
    }
    void regras()
    {
        QFETCH(QString, tabela);
        QFETCH(QStringList, colunas);
        QFETCH(int, regra);
        QFETCH(QString, periodo);
        // RegraDaTabela() returns the rule and hands back the name of the period column through
        // this pointer, so both answers are compared.
        QString coluna;
        QCOMPARE(int(RegraDaTabela(tabela, colunas, &coluna)), regra);
        QCOMPARE(coluna, periodo);
    }

    void copiaFiltradaSemMudarOBancoVivo()
    {
        preencheTresBimestres();
        const QString antes = retrato(banco());
        QStringList estados;
        const ResultadoEnvio r =
            gera(m_sessao, m_destino.path(), [&](const QString& s) { estados << s; });
        // Compared before anything else, against the picture taken before the run: filtering and
        // rewriting the key row must happen in the copy alone.
        QCOMPARE(retrato(banco()), antes);
        QVERIFY(r.copiado);
        QCOMPARE(r.arquivoOrgao, QDir(pastaOrgao()).filePath("data0316.lrf"));
        QVERIFY(QFile::exists(r.arquivoOrgao));
        QVERIFY(QFile::exists(QDir(m_destino.path()).filePath("data0316.lrf")));
        // Of the working files, export.mdb stays after a successful run and export2.mdb does not.
        // After a failed run neither may remain.
        QVERIFY(QFile::exists(QDir(pastaOrgao()).filePath("export.mdb")));
        QVERIFY(!QFile::exists(QDir(pastaOrgao()).filePath("export2.mdb")));
        QCOMPARE(QDir(pastaOrgao()).entryList({"*.novo"}), QStringList());
        QCOMPARE(estados, QStringList({"Compactando banco de dados...",
                                       "Copiando para " + m_destino.path() + "..."}));
        QCOMPARE(m_mensagens->textos(),
                 QStringList({"O sistema agora vai fazer a cópia do banco de dados de "
                              "exportação. Clique em OK"}));

        // Unpacks the file from the destination folder and not the one beside the database, so the
        // checks below also prove that the copy made there is readable.
        const QString lido = QDir(m_destino.path()).filePath("lido.mdb");
        Compactador::Descompacta(QDir(m_destino.path()).filePath("data0316.lrf"), lido);
        Banco copia = Banco::abre(lido);
        QCOMPARE(contaEm(copia, "tabReceitaMovimento"), 1);
        QCOMPARE(contaEm(copia, "tabReceitaMovimento", "BimReferencia = '201603'"), 1);
        QCOMPARE(contaEm(copia, "tabControleMovimento"), 1);
        QCOMPARE(contaEm(copia, "tabDespesaMovimento"), 0);
        QCOMPARE(contaEm(copia, "tabAnexo14Movimento"), 4); // null period kept with its register
        // Registers keep their rows of all three periods, including those outside the one being
        // sent.
        for (const char* t :
             {"tabAnexo13Contratos", "tabAnexo21Movimento", "tabAnexo26ContaBancaria", "Fontes",
              "ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto"})
            QCOMPARE(contaEm(copia, QString::fromLatin1(t)), 3);
        const Consulta chave =
            copia.consulta("SELECT backup, RevisaoAtual, bimreferencia FROM tabChave");
        QCOMPARE(chave.inteiro(0), 0);
        QCOMPARE(chave.texto(1), QStringLiteral(" 1.52.0"));
        QCOMPARE(chave.texto(2), QStringLiteral("201603"));
        QCOMPARE(copia.escalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        QVERIFY(copia.existeTabela("viewAnexo02Municipal"));
        copia.fecha();
    }

    // The court needs no login of the body: the users go in the file without their
    // password digests, neither in their rows nor left over in the pages.
    void copiaSemAsSenhasDosUsuarios()
    {
        insere("tabUsuarios", {{"Codigo", "99"},
                               {"Nome", "Contador"},
                               {"Username", "CONTADOR"},
                               {"Senha", "pbkdf2-digesto-do-contador-0123456789abcdef"},
                               {"Codigo_tabGrupos", "01"}});
        // tabUsuarios is not among the tables that init() empties, so the row is removed here; the
        // guard runs even when a failed check leaves the function early.
        const auto removeUsuario =
            qScopeGuard([] { banco().executa("DELETE FROM tabUsuarios WHERE Codigo = '99'"); });
        QStringList senhas;
        for (Consulta c = banco().consulta("SELECT Senha FROM tabUsuarios WHERE Senha <> ''");
             !c.eof(); c.proximo())
            senhas << c.texto(0);
        // At least one password besides the one inserted above must be in the search, so that
        // users already in the database are covered too.
        QVERIFY(senhas.size() >= 2);
        const qint64 usuarios = contaEm(banco(), "tabUsuarios");
        gera(m_sessao, m_destino.path());
        // The passwords are blanked in the copy only; in the live database no user may have lost
        // one.
        QCOMPARE(contaEm(banco(), "tabUsuarios", "Senha IS NULL"), 0);

        const QString lido = QDir(m_destino.path()).filePath("lido.mdb");
        Compactador::Descompacta(QDir(m_destino.path()).filePath("data0316.lrf"), lido);
        {
            // The block ends the use of the copy as a database before its raw bytes are read.
            Banco copia = Banco::abre(lido);
            QCOMPARE(contaEm(copia, "tabUsuarios"), usuarios);
            QCOMPARE(contaEm(copia, "tabUsuarios", "Senha IS NULL"), usuarios);
            QCOMPARE(contaEm(copia, "tabUsuarios", "Username = 'CONTADOR' AND Nome = 'Contador'"),
                     1);
            copia.fecha();
        }
        // SQLite can leave old content in free space inside its pages after an UPDATE, where no
        // query shows it. Searching the bytes of the file finds such remains.
        QFile f(lido);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        for (const QString& senha : std::as_const(senhas))
            QVERIFY2(!bytes.contains(senha.toUtf8()), qPrintable(senha));
    }

    void arquivoDanificadoOuTruncadoRecusado_data()
    {
        // Cases 0 and 1 damage the package itself; cases 2 and 3 leave it whole and change the
        // database it is compared with.
        QTest::addColumn<int>("estrago");
        QTest::newRow("truncado") << 0;
        QTest::newRow("byte trocado") << 1;
        QTest::newRow("tamanho esperado outro") << 2;
        QTest::newRow("não é banco") << 3;
    }
    void arquivoDanificadoOuTruncadoRecusado()
    {
        QFETCH(int, estrago);
        QTemporaryDir dir;
        const QString origem = dir.filePath("origem.mdb");
        const QString pacote = dir.filePath("pacote.lrf");
        banco().copiaCompactada(origem);
        Compactador::Compacta(origem, pacote);
        // The undamaged pair has to pass first, as a failed check throws. Without this, a check
        // that refused everything would satisfy all four cases.
        VerificaArquivoEnvio(pacote, origem);
        QString comparado = origem;
        if (estrago <= 1) {
            QFile f(pacote);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray dados = f.readAll();
            // Cuts off the last third: 900 bytes would become 600.
            if (estrago == 0) dados.chop(dados.size() / 3);
            // XOR with a value other than zero always changes the byte, whatever it held, and the
            // length stays the same.
            if (estrago == 1) dados[dados.size() / 2] = char(dados[dados.size() / 2] ^ 0x5a);
            // Emptied before writing, or the end of the old content would remain behind the
            // shortened data and undo the cut.
            f.resize(0);
            f.seek(0);
            f.write(dados);
        } else {
            comparado = dir.filePath("outro.mdb");
            QFile f(comparado);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(estrago == 2 ? QByteArray() : QByteArray(8192, 'x'));
        }
        if (estrago == 2) {
            // Another database: a different length.
            QFile::remove(comparado);
            Banco outro = Banco::abre(comparado);
            outro.executa("CREATE TABLE t (a)");
            outro.fecha();
        }
        bool recusado = false;
        try {
            VerificaArquivoEnvio(pacote, comparado);
        } catch (const Erro& e) {
            // The start of the message is checked as well, so an Erro raised for some other reason
            // does not pass for a refusal.
            recusado = e.descricao().startsWith("O arquivo de envio gravado está danificado: ");
        }
        QVERIFY(recusado);
    }

    void falhaRemoveOParcialEMantemOArquivoAnterior()
    {
        preencheTresBimestres();
        // falhaMantendoOAnterior() cannot serve here: it would take the folder made below for a
        // leftover partial file and answer with an empty text.
        const QString anterior = QDir(pastaOrgao()).filePath("data0316.lrf");
        {
            QFile f(anterior);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        // The packed file cannot be written where a folder takes its place.
        QVERIFY(QDir(pastaOrgao()).mkdir("data0316.lrf.novo"));
        bool falhou = false;
        try {
            gera(m_sessao, m_destino.path());
        } catch (const Erro&) {
            falhou = true;
        }
        // Removed before the first check, because a failing one would return and leave the folder
        // in the way of later tests, and init() cannot delete it.
        QDir(pastaOrgao()).rmdir("data0316.lrf.novo");
        QVERIFY(falhou);
        QFile f(anterior);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("anterior"));
        QVERIFY(!QFile::exists(QDir(pastaOrgao()).filePath("export.mdb")));
        QVERIFY(!QFile::exists(QDir(pastaOrgao()).filePath("export2.mdb")));
        QVERIFY(!GeracaoEmAndamento());
    }

    // VACUUM INTO carries an index over as it is: an index of the body database
    // that disagrees with its table, kept whole or filtered, refuses the file.
    void indiceDanificadoNoBancoDoOrgaoRecusado_data()
    {
        QTest::addColumn<bool>("filtrada");
        QTest::newRow("tabela inteira") << false;
        QTest::newRow("tabela filtrada") << true;
    }
    void indiceDanificadoNoBancoDoOrgaoRecusado()
    {
        QFETCH(bool, filtrada);
        preencheTresBimestres();
        const Banco& b = banco();
        const QString indice = QStringLiteral("CREATE INDEX idxTesteEnvio ON tabTesteEnvio (a)");
        // With writable_schema on, SQLite lets the stored text of the index be changed by a plain
        // UPDATE. Its entries are not rebuilt, which is how index and table come to disagree.
        const auto reescreve = [&](const QString& sql) {
            b.executa("PRAGMA writable_schema = ON");
            b.executa("UPDATE sqlite_master SET sql = ? WHERE name = 'idxTesteEnvio'", {sql});
            b.executa("PRAGMA writable_schema = OFF");
        };
        // Runs on every way out: the true definition goes back first, then the table is dropped,
        // so the next case can create both again.
        const auto limpa = qScopeGuard([&] {
            reescreve(indice);
            b.executa("DROP TABLE IF EXISTS tabTesteEnvio");
        });
        // The BimReferencia column alone decides the path: with it the table is filtered by
        // period, without it the table is kept whole.
        b.executa(filtrada ? "CREATE TABLE tabTesteEnvio (id INTEGER PRIMARY KEY, a TEXT, b TEXT, "
                             "BimReferencia TEXT)"
                           : "CREATE TABLE tabTesteEnvio (id INTEGER PRIMARY KEY, a TEXT, b TEXT)");
        b.executa(indice);
        // Writes 600 rows. Column a repeats seven values, a0 to a6, while b runs from b1 to b600,
        // so no entry made from a can match b. In the filtered case 1 + i % 3 spreads the rows
        // evenly, 200 for each period.
        b.executa(filtrada
                      ? "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < 600) INSERT INTO tabTesteEnvio (a, b, BimReferencia) SELECT 'a' || "
                        "(i % 7), 'b' || i, '20160' || (1 + i % 3) FROM n"
                      : "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < 600) INSERT INTO tabTesteEnvio (a, b) SELECT 'a' || (i % 7), "
                        "'b' || i FROM n");
        // The index now claims another column than the one its entries hold.
        reescreve(QStringLiteral("CREATE INDEX idxTesteEnvio ON tabTesteEnvio (b)"));
        const QString texto = falhaMantendoOAnterior();
        QVERIFY2(!texto.isEmpty(), "the file was made or an earlier one or a partial was touched");
        // Only the whole table pins the message; for the filtered one it is enough that some Erro
        // stopped the run and the earlier file was kept.
        if (!filtrada)
            QVERIFY2(texto.startsWith("O banco de dados do órgão não passa na verificação de "
                                      "integridade"),
                     qPrintable(texto));
    }

    // The copy that is packed damaged after VACUUM INTO wrote it (a page
    // overwritten, a short write) is refused before the earlier file is replaced.
    void copiaDanificadaAntesDoPacoteRecusada_data()
    {
        QTest::addColumn<bool>("truncada");
        QTest::newRow("pagina sobrescrita") << false;
        QTest::newRow("truncada") << true;
    }
    void copiaDanificadaAntesDoPacoteRecusada()
    {
        QFETCH(bool, truncada);
        preencheTresBimestres();
        // Rows of another period enough for the filter to free pages, so that the
        // filtered copy is compacted into the one that is packed; most of that
        // copy a register kept whole, which no check of the filter's tables reads.
        banco().executa("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < 3000) INSERT INTO tabReceitaMovimento (BimReferencia, "
                        "Codigo_tabReceitaCodigo) SELECT '201601', 'R' || i FROM n");
        // Each row carries 80 random hexadecimal characters, about 1.6 MB over the 20000 rows, so
        // this register outweighs the 3000 short rows above.
        banco().executa("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < 20000) INSERT INTO tabAnexo14Movimento (bimestre_referencia, "
                        "nota_empenho, justificativa) SELECT '201602', 'NE-' || i, "
                        "hex(randomblob(40)) FROM n");
        bool danificada = false;
        Arquivos::InstalaObservadorPassos([&](const QString& passo) {
            // The observer is told of each file step as text; the one wanted is the rename that
            // involves export2.mdb, and other steps pass untouched.
            if (passo.startsWith("renomeia ") && passo.contains("export2.mdb")) {
                QFile f(QDir(pastaOrgao()).filePath("export2.mdb"));
                if (f.open(QIODevice::ReadWrite)) {
                    // One case halves the file. The other writes 4096 bytes over its middle and
                    // leaves the length as it was, so comparing sizes would not reveal it.
                    danificada = truncada ? f.resize(f.size() / 2)
                                          : f.seek(f.size() / 2) &&
                                                f.write(QByteArray(4096, '\x5a')) == 4096;
                }
            }
            return true;
        });
        // The observer stays installed beyond this function and holds references to its locals, so
        // it must be taken out before they go, also after a failed check.
        const auto restaura = qScopeGuard([] { Arquivos::InstalaObservadorPassos({}); });
        QVERIFY(!falhaMantendoOAnterior().isEmpty());
        // Confirms that the damage was really done; otherwise the failure above could have had
        // another cause.
        QVERIFY(danificada);
    }

    void copiaParaPastaInexistente()
    {
        preencheTresBimestres();
        const ResultadoEnvio r = gera(m_sessao, m_destino.filePath("nao/existe"));
        // A failed copy to the destination is no failure of the run: nothing is thrown, the body's
        // own file is kept, and the user learns of it from the box and the flag.
        QVERIFY(!r.copiado);
        QVERIFY(QFile::exists(r.arquivoOrgao));
        QCOMPARE(m_mensagens->ultima().texto, QStringLiteral("Operação de cópia falhou."));
    }

    void naoRodaDuasVezes()
    {
        preencheTresBimestres();
        bool recusada = false;
        gera(m_sessao, m_destino.path(), [&](const QString&) {
            // The callback runs at each status, twice in a full run. The second time this also
            // proves that the refused inner run did not clear the mark of the outer one.
            QVERIFY(GeracaoEmAndamento());
            try {
                // Called without a status callback, so an inner run that was wrongly let through
                // would not start yet another.
                gera(m_sessao, m_destino.path());
            } catch (const Erro&) {
                recusada = true;
            }
        });
        QVERIFY(recusada);
        QVERIFY(!GeracaoEmAndamento());
    }

    // A submission file packed in one pass, as before the packing ran on every
    // core (here by the system's gzip), and one packed in blocks both pass the
    // check and unpack to the database they were made from.
    void leArquivosDeAntesEDeAgora_data()
    {
        QTest::addColumn<bool>("umaPassada");
        QTest::newRow("uma passada") << true;
        QTest::newRow("em blocos") << false;
    }
    void leArquivosDeAntesEDeAgora()
    {
        QFETCH(bool, umaPassada);
        // Only the one-pass case needs the system's tool; the case in blocks runs everywhere.
        if (umaPassada && !GzipDoSistema::Existe()) QSKIP("gzip is not installed");
        QTemporaryDir dir;
        const QString origem = dir.filePath("origem.mdb");
        const QString pacote = dir.filePath("data0316.lrf");
        banco().copiaCompactada(origem);
        {
            // Rows enough for the database to span several blocks.
            Banco b = Banco::abre(origem);
            b.executa(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                "INSERT INTO tabAnexo14Movimento (bimestre_referencia, nota_empenho, "
                "justificativa) "
                "SELECT '201603', 'NE-' || i, hex(randomblob(40)) FROM n");
            // Closed before packing, so that the file on disk holds all the rows and is no longer
            // in use.
            b.fecha();
        }
        // More than twice the block size means at least three blocks, so the joins between blocks
        // are tested too.
        QVERIFY(QFileInfo(origem).size() > 2 * Compactador::TamanhoBloco);
        if (umaPassada)
            QVERIFY(GzipDoSistema::Compacta(origem, pacote));
        else
            Compactador::Compacta(origem, pacote);
        VerificaArquivoEnvio(pacote, origem);
        const QString lido = dir.filePath("lido.mdb");
        Compactador::Descompacta(pacote, lido);
        QFile a(origem), b(lido);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Byte for byte, which is stricter than comparing rows: the unpacked file must be the very
        // same database file.
        QVERIFY(a.readAll() == b.readAll());
    }
};

VADU_TESTE_NUCLEO(tst_ArquivoEnvio)
#include "tst_arquivoenvio.moc"
