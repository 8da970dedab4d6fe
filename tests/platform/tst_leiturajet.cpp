#include "platform/Banco.h"
#include "platform/LeituraJet.h"
#include "support/CaminhosTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The reader of the previous installation's Jet files, on real files of the old
// engine's own product (tests/dados/jet).
class TesteLeituraJet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    static QString fixture(const char* nome)
    {
        return QDir(CaminhosTeste::FixturesJet()).filePath(QLatin1String(nome));
    }

    // A copy the test may change, in its own folder.
    QString copia(const char* nome, const QString& como)
    {
        const QString destino = m_pasta.filePath(como);
        QFile::remove(destino);
        if (!QFile::copy(fixture(nome), destino)) qFatal("cópia de %s", nome);
        QFile(destino).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return destino;
    }

    static QStringList tabelas(const Banco& b)
    {
        QStringList r;
        for (Consulta c = b.consulta(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
             !c.eof(); c.proximo())
            r << c.texto(0);
        return r;
    }

    // What the reading folder holds.
    static QStringList copias()
    {
        return QDir(LeituraJet::Pasta()).entryList(QDir::Files | QDir::Hidden);
    }

    static QString erroDe(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const ErroJet& e) {
            return e.descricao();
        }
        return QStringLiteral("(nenhum erro)");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(fixture("vazio-jet4.mdb")),
                 qPrintable(QStringLiteral("Faltam os arquivos Jet de teste em ") +
                            CaminhosTeste::FixturesJet()));
    }

    void formatoPelosPrimeirosBytes_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("formato");
        QTest::newRow("jet3") << fixture("tipos-jet3.mdb") << int(FormatoBanco::Jet3);
        QTest::newRow("jet4") << fixture("tipos-jet4.mdb") << int(FormatoBanco::Jet4);
        QTest::newRow("vazio jet4") << fixture("vazio-jet4.mdb") << int(FormatoBanco::Jet4);
        QTest::newRow("licença") << fixture("LICENSE.txt") << int(FormatoBanco::Desconhecido);
    }
    void formatoPelosPrimeirosBytes()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, formato);
        QCOMPARE(int(FormatoDoArquivo(arquivo)), formato);
    }

    void sqliteChamadoMdbESQLite()
    {
        const QString nome = m_pasta.filePath(QStringLiteral("proprio.mdb"));
        Banco::abre(nome).executa(QStringLiteral("CREATE TABLE tabChave (Codigo_tabOrgaos TEXT)"));
        QCOMPARE(int(FormatoDoArquivo(nome)), int(FormatoBanco::SQLite));
        // This program's own file is read where it stands.
        const Banco b = Banco::abreLeitura(nome);
        QCOMPARE(b.caminho(), QFileInfo(nome).absoluteFilePath());
        QCOMPARE(tabelas(b), QStringList{QStringLiteral("tabChave")});
    }

    // Every column kind, in both formats: the values as the program stores its own.
    void todosOsTipos_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("jet3") << fixture("tipos-jet3.mdb");
        QTest::newRow("jet4") << fixture("tipos-jet4.mdb");
    }
    void todosOsTipos()
    {
        QFETCH(QString, arquivo);
        const Banco b = Banco::abreLeitura(arquivo);
        QCOMPARE(tabelas(b), (QStringList{QStringLiteral("Table1"), QStringLiteral("Table2"),
                                          QStringLiteral("Table3"), QStringLiteral("Table4")}));
        Consulta c = b.consulta(
            QStringLiteral("SELECT A, B, C, D, E, F, G, H, I, typeof(A), typeof(C), typeof(F), "
                           "typeof(H) FROM Table1 ORDER BY A DESC"));
        QCOMPARE(c.quantidade(), 2);
        QCOMPARE(c.valor(0).toString(), QStringLiteral("abcdefg"));
        QCOMPARE(c.valor(1).toString(), QStringLiteral("hijklmnop"));
        QCOMPARE(c.valor(2).toLongLong(), 2);
        QCOMPARE(c.valor(3).toLongLong(), 222);
        QCOMPARE(c.valor(4).toLongLong(), 333333333);
        QCOMPARE(c.valor(5).toDouble(), 444.555);
        QCOMPARE(c.valor(6).toString(), QStringLiteral("1974-09-21 00:00:00"));
        QCOMPARE(c.moeda(QStringLiteral("H")), Moeda::deBruto(35000)); // 3,5000
        QCOMPARE(c.valor(8).toLongLong(), 1);
        QCOMPARE(c.valor(9).toString(), QStringLiteral("text"));
        QCOMPARE(c.valor(10).toString(), QStringLiteral("integer"));
        QCOMPARE(c.valor(11).toString(), QStringLiteral("real"));
        QCOMPARE(c.valor(12).toString(), QStringLiteral("integer"));
        c.proximo();
        QCOMPARE(c.valor(0).toString(), QStringLiteral("a"));
        QCOMPARE(c.valor(1).toString(), QStringLiteral("b"));
        QCOMPARE(c.valor(5).toDouble(), 0.0);
        QCOMPARE(c.valor(6).toString(), QStringLiteral("1981-12-12 00:00:00"));
        QCOMPARE(c.valor(7).toLongLong(), 0);
        QCOMPARE(c.valor(8).toLongLong(), 0);
        // The wide table without rows comes with its 89 columns.
        QCOMPARE(b.colunas(QStringLiteral("Table2")).size(), 89);
        QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM Table2")).toLongLong(), 0);
        QCOMPARE(b.colunas(QStringLiteral("Table4")).size(), 2);
    }

    void numericoEMemo()
    {
        const Banco b = Banco::abreLeitura(fixture("numericos-jet4.mdb"));
        Consulta c = b.consulta(QStringLiteral("SELECT * FROM test"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.texto(QStringLiteral("col1")), QStringLiteral("some data"));
        // Numeric(18,0) comes exact, as an amount of the program.
        const qint64 esperados[] = {1, 0, 0, 4, -1, 1};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(c.moeda(QStringLiteral("col%1").arg(i + 2)), Moeda::deInteiro(esperados[i]));
    }

    // The kinds the fixtures lack (Single, Memo and OLE beyond one page, accents
    // compressed and not), on a file of the tests' writer.
    void tiposDoEscritor()
    {
        using namespace EscritorJet;
        Tabela t{QStringLiteral("tabTipos"),
                 {{QStringLiteral("Texto"), Tipo::Texto, 50},
                  {QStringLiteral("Memo"), Tipo::Memo},
                  {QStringLiteral("Simples"), Tipo::Simples},
                  {QStringLiteral("Numero"), Tipo::Numerico, 255, 18, 6},
                  {QStringLiteral("Data"), Tipo::DataHora},
                  {QStringLiteral("Bytes"), Tipo::Ole},
                  {QStringLiteral("Ativo"), Tipo::SimNao}},
                 {}};
        t.linhas.append({QStringLiteral("Açúcar e maçã"), QString(5000, QChar(u'ç')), 1.1,
                         QStringLiteral("-12.345678"),
                         QDateTime(QDate(2015, 12, 31), QTime(23, 59, 59)),
                         QByteArray(9000, '\x7f'), true});
        t.linhas.append({QStringLiteral("€ — ok"), QStringLiteral("é"), QVariant(),
                         QStringLiteral("0.00005"), QVariant(), QByteArray("\0\1", 2), false});
        t.linhas.append(
            {QVariant(), QVariant(), 0.0, QVariant(), QDate(1899, 12, 29), QVariant(), false});
        const QString arquivo = m_pasta.filePath(QStringLiteral("escritor.mdb"));
        Escreve(arquivo, {t});
        const Banco b = Banco::abreLeitura(arquivo);
        Consulta c = b.consulta(QStringLiteral(
            "SELECT Texto, Memo, Simples, Numero, Data, Bytes, Ativo, typeof(Simples) "
            "FROM tabTipos ORDER BY rowid"));
        QCOMPARE(c.quantidade(), 3);
        QCOMPARE(c.valor(0).toString(), QStringLiteral("Açúcar e maçã"));
        QCOMPARE(c.valor(1).toString(), QString(5000, QChar(u'ç')));
        QCOMPARE(c.valor(2).toDouble(), 1.1);
        QCOMPARE(c.valor(3).toLongLong(), -123457); // rounded to ten-thousandths
        QCOMPARE(c.valor(4).toString(), QStringLiteral("2015-12-31 23:59:59"));
        QCOMPARE(c.valor(5).toByteArray(), QByteArray(9000, '\x7f'));
        QCOMPARE(c.valor(6).toLongLong(), 1);
        QCOMPARE(c.valor(7).toString(), QStringLiteral("real"));
        c.proximo();
        QCOMPARE(c.valor(0).toString(), QStringLiteral("€ — ok"));
        QCOMPARE(c.valor(1).toString(), QStringLiteral("é"));
        QVERIFY(c.valor(2).isNull());
        QCOMPARE(c.valor(3).toLongLong(), 1);
        QVERIFY(c.valor(4).isNull());
        QCOMPARE(c.valor(5).toByteArray(), QByteArray("\0\1", 2));
        QCOMPARE(c.valor(6).toLongLong(), 0);
        c.proximo();
        QVERIFY(c.valor(0).isNull());
        QCOMPARE(c.valor(4).toString(), QStringLiteral("1899-12-29 00:00:00"));
    }

    void bancoVazio()
    {
        const Banco b = Banco::abreLeitura(fixture("vazio-jet4.mdb"));
        QCOMPARE(tabelas(b), QStringList());
    }

    // Only the tables asked for come over; one absent is left for the caller to say.
    void soAsTabelasPedidas()
    {
        const Banco b = Banco::abreLeitura(fixture("tipos-jet4.mdb"),
                                           {QStringLiteral("table1"), QStringLiteral("tabChave")});
        QCOMPARE(tabelas(b), QStringList{QStringLiteral("Table1")});
    }

    void copiaTemporariaVaiComAConexao()
    {
        Banco b = Banco::abreLeitura(fixture("tipos-jet4.mdb"));
        const QString temporaria = b.caminho();
        QVERIFY(temporaria != QFileInfo(fixture("tipos-jet4.mdb")).absoluteFilePath());
        QVERIFY(QFileInfo::exists(temporaria));
        b.fecha();
        QVERIFY(!QFileInfo::exists(temporaria));
    }

    // The copy is made in the program's own reading folder and goes at desanexa.
    void anexadoEDesanexado()
    {
        const Banco b = Banco::abre(m_pasta.filePath(QStringLiteral("atual.db")));
        QCOMPARE(copias(), QStringList());
        b.anexaLeitura(fixture("tipos-jet4.mdb"), QStringLiteral("anterior"),
                       {QStringLiteral("Table1")});
        QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM anterior.Table1")).toLongLong(), 2);
        const QStringList durante = copias();
        QCOMPARE(durante.size(), 1);
        QVERIFY(durante.first().startsWith(
            QStringLiteral("vadu-anterior-%1-").arg(QCoreApplication::applicationPid())));
        b.desanexa(QStringLiteral("anterior"));
        QCOMPARE(copias(), QStringList());
    }

    void arquivoEmUsoRecusado()
    {
        const QString arquivo = copia("tipos-jet4.mdb", QStringLiteral("emuso.mdb"));
        QFile trava(m_pasta.filePath(QStringLiteral("emuso.ldb")));
        QVERIFY(trava.open(QIODevice::WriteOnly));
        trava.close();
        QCOMPARE(
            erroDe([&] { Banco::abreLeitura(arquivo); }),
            QStringLiteral(
                "O banco de dados '%1' está em uso por outro programa (arquivo de bloqueio '%2'). "
                "Feche o programa que o utiliza e tente novamente.")
                .arg(QDir::toNativeSeparators(arquivo),
                     QDir::toNativeSeparators(trava.fileName())));
        trava.remove();
        QCOMPARE(Banco::abreLeitura(arquivo)
                     .escalar(QStringLiteral("SELECT count(*) FROM Table1"))
                     .toLongLong(),
                 2);
    }

    void arquivoCortadoRecusado()
    {
        const QString arquivo = copia("tipos-jet4.mdb", QStringLiteral("cortado.mdb"));
        QFile f(arquivo);
        QVERIFY(f.resize(f.size() - 100));
        QCOMPARE(
            erroDe([&] { Banco::abreLeitura(arquivo); }),
            QStringLiteral(
                "O banco de dados '%1' está danificado e não pode ser lido (o tamanho do arquivo "
                "não é "
                "de páginas inteiras). Repare o arquivo na instalação anterior e tente novamente.")
                .arg(QDir::toNativeSeparators(arquivo)));
    }

    // A data page lost (zeroed): its rows are missed, and the table's count says so.
    void paginaPerdidaRecusada()
    {
        const QString arquivo = copia("tipos-jet4.mdb", QStringLiteral("pagina.mdb"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(27 * 4096)); // Table1's data page
        f.write(QByteArray(4096, '\0'));
        f.close();
        QVERIFY(erroDe([&] {
                    Banco::abreLeitura(arquivo);
                }).contains(QStringLiteral("a tabela Table1 tem 2 linhas e 0 puderam ser lidas")));
    }
};

VADU_TESTE_NUCLEO(TesteLeituraJet)
#include "tst_leiturajet.moc"
