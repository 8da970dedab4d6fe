#include "platform/Banco.h"
#include "platform/LeituraJet.h"
#include "platform/Ponteiro.h"
#include "support/CaminhosTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace {

// The reader's time limit in these tests: a damaged file ends well within it.
constexpr int LimiteSegundos = 30;

quint32 le32(const QByteArray& b, qsizetype i)
{
    quint32 v;
    std::memcpy(&v, b.constData() + i, 4);
    return v;
}
void poe32(QByteArray& b, qsizetype i, quint32 v)
{
    std::memcpy(b.data() + i, &v, 4);
}

QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) qFatal("leitura de %s", qPrintable(caminho));
    return f.readAll();
}

void gravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("gravação de %s", qPrintable(caminho));
    f.write(conteudo);
}

// Every table of a copy, row by row, as text: what two reads are compared by.
QString conteudo(const Banco& b)
{
    QStringList r;
    for (const QString& t : b.tabelas()) {
        r << QStringLiteral("#") + t;
        for (Consulta c = b.consulta(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t));
             !c.eof(); c.proximo()) {
            QStringList campos;
            for (int i = 0; i < c.colunas(); ++i)
                campos << (c.valor(i).isNull() ? QStringLiteral("<nulo>") : c.valor(i).toString());
            r << campos.join(QLatin1Char('|'));
        }
    }
    return r.join(QLatin1Char('\n'));
}

quint16 le16(const QByteArray& b, qsizetype i)
{
    return quint16(uchar(b.at(i)) | uchar(b.at(i + 1)) << 8);
}

// Where the two formats keep what a table definition says of itself.
struct FormatoDefinicao
{
    qint64 pagina;
    int linhas;        // the row count
    int colunas;       // the column count
    int indices;       // the count of real indexes
    int inicio;        // the first column's entry
    int entradaIndice; // bytes of a real index's entry
    int entradaColuna; // bytes of a column's entry
    int tamanhoNome;   // bytes of a name's length
    int tipo;          // the table's kind: 'N' a user's table, 'S' the engine's
};
constexpr FormatoDefinicao DefinicaoJet3{2048, 12, 25, 31, 43, 8, 18, 1, 20};
constexpr FormatoDefinicao DefinicaoJet4{4096, 16, 45, 51, 63, 12, 25, 2, 40};

// The first page of every table definition: a definition page whose counts are a
// table's (continuations and pages left over from deleted tables are not).
QList<qint64> PaginasDeDefinicao(const QByteArray& b, const FormatoDefinicao& f)
{
    QList<qint64> r;
    QSet<quint32> continuacoes;
    for (qint64 p = 0; p < b.size() / f.pagina; ++p)
        if (b.at(p * f.pagina) == 0x02) continuacoes << le32(b, p * f.pagina + 4);
    for (qint64 p = 0; p < b.size() / f.pagina; ++p) {
        const qint64 i = p * f.pagina;
        if (b.at(i) != 0x02 || continuacoes.contains(quint32(p))) continue;
        const quint16 colunas = le16(b, i + f.colunas);
        if (colunas >= 1 && colunas <= 255) r << p;
    }
    return r;
}

// A damaged file and what reading it gave.
struct Caso
{
    Caso(QString n, QByteArray c) : nome(std::move(n)), conteudo(std::move(c)) {}
    QString nome;
    QByteArray conteudo;
    // Filled by the read.
    bool recusado = false;
    QString texto; // the refusal's, or the copy's content
    qint64 milissegundos = 0;
};

// Reads each case through the reader, several side by side (each its own process),
// from threads of their own: the routine then waits without an event loop.
void leCasos(std::vector<Caso>& casos, const QString& pasta)
{
    std::atomic<size_t> proximo{0};
    const auto trabalho = [&](int n) {
        for (size_t i = proximo++; i < casos.size(); i = proximo++) {
            Caso& c = casos[i];
            const QString arquivo =
                QDir(pasta).filePath(QStringLiteral("caso-%1-%2.mdb").arg(n).arg(i));
            gravaArquivo(arquivo, c.conteudo);
            QElapsedTimer relogio;
            relogio.start();
            try {
                const QString copia = LeituraJet::CopiaTemporaria(arquivo);
                {
                    Banco b = Banco::abre(copia);
                    c.texto = conteudo(b);
                }
                QFile::remove(copia);
            } catch (const ErroJet& e) {
                c.recusado = true;
                c.texto = e.descricao();
            }
            c.milissegundos = relogio.elapsed();
            QFile::remove(arquivo);
        }
    };
    std::vector<std::thread> fios;
    const int n = int(std::max(2u, std::min(6u, std::thread::hardware_concurrency() / 2)));
    for (int i = 0; i < n; ++i)
        fios.emplace_back(trabalho, i);
    for (std::thread& f : fios)
        f.join();
}

} // namespace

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
        LeituraJet::DefineLimites({LimiteSegundos, 0});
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

    // Damage of every kind the reader meets in last year's copies: each is refused
    // within the time limit (or, where the damage touches nothing the reader uses,
    // read as the file is whole), the program goes on and no copy stays.
    void danificados_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("dano");
        QTest::addColumn<bool>("semLeitura"); // the damage is always a refusal
        for (const char* f :
             {"tipos-jet3.mdb", "tipos-jet4.mdb", "numericos-jet4.mdb", "vazio-jet4.mdb"}) {
            const QString arquivo = QString::fromLatin1(f);
            QTest::newRow(qPrintable(arquivo + QStringLiteral(" cortado a cada página")))
                << arquivo << QStringLiteral("cortes") << true;
            QTest::newRow(qPrintable(arquivo + QStringLiteral(" com o mapa de páginas alterado")))
                << arquivo << QStringLiteral("mapas") << false;
        }
        QTest::newRow("entradas guardadas") << QString() << QStringLiteral("guardadas") << true;
        // A table definition's own damage: its chain of pages coming back to a page
        // or leaving the file, a row count beyond its pages, the length of a column's
        // name changed (the names after it out of place: fewer columns). The names
        // of a table the copy does not take (the engine's hidden ones) are not read.
        for (const char* f : {"tipos-jet3.mdb", "tipos-jet4.mdb", "numericos-jet4.mdb"})
            for (const char* d : {"cadeia", "linhas", "nomes"})
                QTest::newRow(qPrintable(QStringLiteral("%1 definições, %2").arg(f, d)))
                    << QString::fromLatin1(f) << QString::fromLatin1(d)
                    << (std::strcmp(d, "nomes") != 0);
    }

    // One case for each damage of a table definition of that kind.
    static void danificaDefinicoes(const QByteArray& base, const FormatoDefinicao& f,
                                   const QString& dano, std::vector<Caso>& casos)
    {
        const qint64 paginas = base.size() / f.pagina;
        const auto caso = [&](const QString& nome, qsizetype i, const QByteArray& bytes) {
            QByteArray c = base;
            c.replace(i, bytes.size(), bytes);
            if (c != base) casos.push_back({nome, c});
        };
        const auto de32 = [](quint32 v) {
            return QByteArray(reinterpret_cast<const char*>(&v), 4);
        };
        for (const qint64 p : PaginasDeDefinicao(base, f)) {
            const qint64 i = p * f.pagina;
            if (dano == QLatin1String("cadeia")) {
                caso(QStringLiteral("página %1 continua nela mesma").arg(p), i + 4, de32(p));
                caso(QStringLiteral("página %1 continua além do arquivo").arg(p), i + 4,
                     de32(quint32(paginas + 3)));
                // The last page of a longer chain back to the first.
                qint64 ultima = p;
                for (quint32 q = le32(base, i + 4); q && q < paginas;
                     q = le32(base, q * f.pagina + 4))
                    ultima = q;
                if (ultima != p)
                    caso(QStringLiteral("página %1 volta à %2").arg(ultima).arg(p),
                         ultima * f.pagina + 4, de32(quint32(p)));
            } else if (dano == QLatin1String("linhas")) {
                for (const quint32 n : {0xFFFFFFFFu, 1000000u})
                    caso(QStringLiteral("página %1 com %2 linhas").arg(p).arg(n), i + f.linhas,
                         de32(n));
            } else if (base.at(i + f.tipo) == 'N') {
                // The columns of the engine's own tables are never read.
                const int colunas = le16(base, i + f.colunas);
                qint64 nome = i + f.inicio + qint64(f.entradaIndice) * le32(base, i + f.indices) +
                              qint64(f.entradaColuna) * colunas;
                for (int c = 0; c < colunas && nome + f.tamanhoNome <= i + f.pagina; ++c) {
                    const int tamanho =
                        f.tamanhoNome == 1 ? uchar(base.at(nome)) : le16(base, nome);
                    for (const int novo : {tamanho + f.tamanhoNome, 0xff})
                        caso(QStringLiteral("página %1, nome da coluna %2 com %3 bytes")
                                 .arg(p)
                                 .arg(c)
                                 .arg(novo),
                             nome, QByteArray(1, char(novo)));
                    nome += f.tamanhoNome + tamanho;
                }
            }
        }
    }
    void danificados()
    {
        QFETCH(QString, origem);
        QFETCH(QString, dano);
        QFETCH(bool, semLeitura);
        std::vector<Caso> casos;
        QString inteiro;
        if (!origem.isEmpty()) {
            const QByteArray base = leArquivo(fixture(qPrintable(origem)));
            inteiro = conteudo(Banco::abreLeitura(fixture(qPrintable(origem))));
            const qint64 pagina = origem.contains(QLatin1String("jet3")) ? 2048 : 4096;
            const qint64 paginas = base.size() / pagina;
            if (dano == QLatin1String("cadeia") || dano == QLatin1String("linhas") ||
                dano == QLatin1String("nomes")) {
                danificaDefinicoes(base, pagina == 2048 ? DefinicaoJet3 : DefinicaoJet4, dano,
                                   casos);
            } else if (dano == QLatin1String("cortes")) {
                // A copy that stopped at a page's end: what the size alone lets through.
                for (qint64 k = 1; k < paginas; ++k)
                    casos.push_back({QStringLiteral("%1 páginas").arg(k), base.left(k * pagina)});
            } else {
                // The pointer to each table's page map moved to every page around it, and
                // that of the catalogue (page 2) to every row number too.
                const int deslocamento = pagina == 2048 ? 35 : 55;
                for (qint64 p = 0; p < paginas; ++p) {
                    if (base.at(p * pagina) != 0x02) continue;
                    for (int byte = p == 2 ? 0 : 1; byte < 2; ++byte)
                        for (int v = 0; v < 256; ++v) {
                            QByteArray c = base;
                            const qsizetype i = p * pagina + deslocamento + byte;
                            if (uchar(c.at(i)) == v) continue;
                            c[i] = char(v);
                            casos.push_back(
                                {QStringLiteral("página %1, byte %2 = %3").arg(p).arg(byte).arg(v),
                                 c});
                        }
                }
            }
        } else {
            // Inputs the fuzz target of the reader found, kept as they are.
            QDirIterator it(
                QDir(CaminhosTeste::FixturesJet()).filePath(QStringLiteral("danificados")),
                QDir::Files);
            while (it.hasNext()) {
                it.next();
                casos.push_back({it.fileName(), leArquivo(it.filePath())});
            }
            if (casos.empty()) QSKIP("nenhuma entrada guardada");
        }
        leCasos(casos, m_pasta.path());
        QStringList falhas;
        int recusados = 0;
        for (const Caso& c : casos) {
            recusados += c.recusado;
            if (c.milissegundos > qint64(LimiteSegundos) * 1000 + 5000)
                falhas << c.nome + QStringLiteral(": %1 ms").arg(c.milissegundos);
            else if (!c.recusado && (semLeitura || c.texto != inteiro))
                falhas << c.nome + QStringLiteral(": lido como banco com outro conteúdo");
            else if (c.recusado && !c.texto.contains(QLatin1String("danificado")) &&
                     !c.texto.contains(QLatin1String("fora do limite")) &&
                     !c.texto.contains(QLatin1String("de um tipo que o programa")))
                falhas << c.nome + QStringLiteral(": ") + c.texto;
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.mid(0, 20).join(QLatin1Char('\n'))));
        QVERIFY(recusados > 0);
        QCOMPARE(copias(), QStringList());
        qInfo("%d casos, %d recusados", int(casos.size()), recusados);
    }

    // A long value's chain of pages (a memo, an OLE field) damaged: pointing at its own
    // page, stopped short, or beyond the file. None comes back cut or twice.
    void cadeiaDanificada_data()
    {
        QTest::addColumn<bool>("memo");
        QTest::addColumn<QString>("dano");
        for (const bool memo : {true, false})
            for (const char* dano : {"volta", "cortada", "alem"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(memo ? "memo" : "ole", dano)))
                    << memo << QString::fromLatin1(dano);
    }
    void cadeiaDanificada()
    {
        QFETCH(bool, memo);
        QFETCH(QString, dano);
        using namespace EscritorJet;
        Tabela t{QStringLiteral("tabLongos"),
                 {{QStringLiteral("Valor"), memo ? Tipo::Memo : Tipo::Ole}},
                 {{memo ? QVariant(QString(4500, QChar(u'a'))) : QVariant(QByteArray(9000, 'b'))}}};
        const QString arquivo = m_pasta.filePath(QStringLiteral("longos.mdb"));
        Escreve(arquivo, {t});
        QByteArray b = leArquivo(arquivo);
        // The pages of long values, and the one no other points to: the chain's first.
        QList<qint64> paginas;
        QSet<quint32> apontadas;
        for (qint64 p = 0; p < b.size() / 4096; ++p)
            if (b.at(p * 4096) == 0x01 && b.mid(p * 4096 + 4, 4) == QByteArrayLiteral("LVAL")) {
                paginas << p;
                const qsizetype inicio = p * 4096 + (le32(b, p * 4096 + 14) & 0x1fff);
                apontadas << le32(b, inicio);
            }
        qint64 primeira = -1;
        for (qint64 p : paginas)
            if (!apontadas.contains(quint32(p) << 8)) primeira = p;
        QVERIFY(paginas.size() >= 2 && primeira >= 0);
        const qsizetype ponteiro = primeira * 4096 + (le32(b, primeira * 4096 + 14) & 0x1fff);
        if (dano == QLatin1String("volta")) poe32(b, ponteiro, quint32(primeira) << 8);
        if (dano == QLatin1String("cortada")) poe32(b, ponteiro, 0);
        if (dano == QLatin1String("alem")) poe32(b, ponteiro, quint32(b.size() / 4096 + 7) << 8);
        gravaArquivo(arquivo, b);
        const QString texto = erroDe([&] { Banco::abreLeitura(arquivo); });
        QVERIFY2(texto.contains(u"está danificado"), qPrintable(texto));
        QVERIFY2(texto.contains(QLatin1String("tabLongos")), qPrintable(texto));
        QCOMPARE(copias(), QStringList());
    }

    // A date and time beyond what the program keeps (1/1/100 to 31/12/9999, or no
    // number at all) is damage; the first and last days come as they are.
    void dataForaDoLimite_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("esperado");
        const double inicio = double(QDate(1899, 12, 30).daysTo(QDate(100, 1, 1)));
        const double fim = double(QDate(1899, 12, 30).daysTo(QDate(9999, 12, 31)));
        QTest::newRow("1e300") << 1e300 << QString();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QString();
        QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << QString();
        QTest::newRow("3e6 dias") << 3e6 << QString();
        QTest::newRow("antes do ano 100") << inicio - 1 << QString();
        QTest::newRow("depois de 9999") << fim + 1 << QString();
        QTest::newRow("1/1/100") << inicio << QStringLiteral("0100-01-01 00:00:00");
        QTest::newRow("31/12/9999 ao meio-dia")
            << fim + 0.5 << QStringLiteral("9999-12-31 12:00:00");
    }
    void dataForaDoLimite()
    {
        QFETCH(double, valor);
        QFETCH(QString, esperado);
        using namespace EscritorJet;
        const QDateTime marca(QDate(2015, 12, 31), QTime(12, 0));
        Tabela t{
            QStringLiteral("tabDatas"), {{QStringLiteral("Quando"), Tipo::DataHora}}, {{marca}}};
        const QString arquivo = m_pasta.filePath(QStringLiteral("datas.mdb"));
        Escreve(arquivo, {t});
        QByteArray b = leArquivo(arquivo);
        const double dias = 42369.5;
        const QByteArray antes(reinterpret_cast<const char*>(&dias), 8);
        QCOMPARE(b.count(antes), 1);
        b.replace(antes, QByteArray(reinterpret_cast<const char*>(&valor), 8));
        gravaArquivo(arquivo, b);
        if (esperado.isEmpty()) {
            const QString texto = erroDe([&] { Banco::abreLeitura(arquivo); });
            QVERIFY2(texto.contains(QLatin1String("tem uma data fora dos anos 100 a 9999")),
                     qPrintable(texto));
        } else {
            QCOMPARE(Banco::abreLeitura(arquivo)
                         .escalar(QStringLiteral("SELECT Quando FROM tabDatas"))
                         .toString(),
                     esperado);
        }
        QCOMPARE(copias(), QStringList());
    }

    // A table of which no column could go into the copy is a definition read wrongly,
    // and a table the catalogue names on a page that holds none is damage: neither
    // is a copy with less in it.
    void tabelaIlegivel_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem coluna legível")
            << QStringLiteral("nomes")
            << QStringLiteral("nenhuma coluna da tabela tabRuim pôde ser lida");
        QTest::newRow("definição perdida")
            << QStringLiteral("definicao") << QStringLiteral("que não é de definição de tabela");
    }
    void tabelaIlegivel()
    {
        QFETCH(QString, dano);
        QFETCH(QString, texto);
        using namespace EscritorJet;
        const bool nomes = dano == QLatin1String("nomes");
        Tabela ruim{
            QStringLiteral("tabRuim"),
            {{nomes ? QStringLiteral("Nome com espaço") : QStringLiteral("Nome"), Tipo::Texto, 20}},
            {{QStringLiteral("x")}}};
        Tabela boa{QStringLiteral("tabBoa"),
                   {{QStringLiteral("Nome"), Tipo::Texto, 20}},
                   {{QStringLiteral("y")}}};
        const QString arquivo = m_pasta.filePath(QStringLiteral("ilegivel.mdb"));
        Escreve(arquivo, {ruim, boa});
        if (!nomes) {
            // The writer's first new page is tabRuim's definition: lost as zeros.
            QByteArray b = leArquivo(arquivo);
            const qint64 base = leArquivo(EscritorJet::BaseVazia()).size() / 4096;
            qint64 p = base;
            while (p < b.size() / 4096 && b.at(p * 4096) != 0x02)
                ++p;
            QVERIFY(p < b.size() / 4096);
            b.replace(p * 4096, 4096, QByteArray(4096, '\0'));
            gravaArquivo(arquivo, b);
        }
        // Whether the damaged table is asked for or not.
        for (const QStringList& pedidas : {QStringList(), QStringList{QStringLiteral("tabBoa")}}) {
            const QString erro = erroDe([&] { Banco::abreLeitura(arquivo, pedidas); });
            if (nomes && !pedidas.isEmpty()) {
                QCOMPARE(erro, QStringLiteral("(nenhum erro)"));
                continue;
            }
            QVERIFY2(erro.contains(texto), qPrintable(erro));
        }
        QCOMPARE(copias(), QStringList());
    }

    // The reader that crashes, is killed by a signal, passes its time limit or ends
    // with another code is a refusal of the file, as is a reader that is missing;
    // nothing of the copy stays. A shell script stands for each.
    void leitorQueFalha_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sinal") << QStringLiteral("kill -SEGV $$")
                               << QStringLiteral("a leitura parou no meio");
        QTest::newRow("código 1") << QStringLiteral("exit 1")
                                  << QStringLiteral("a leitura parou no meio");
        QTest::newRow("código 2 sem texto")
            << QStringLiteral("exit 2") << QStringLiteral("a leitura parou no meio");
        QTest::newRow("tempo") << QStringLiteral("exec sleep 60")
                               << QStringLiteral("a leitura não terminou em 1 segundos");
        QTest::newRow("ausente") << QString() << QStringLiteral("não pôde ser iniciado");
    }
    void leitorQueFalha()
    {
        QFETCH(QString, script);
        QFETCH(QString, texto);
        const QString programa = m_pasta.filePath(QStringLiteral("leitor-falho.sh"));
        QFile::remove(programa);
        if (!script.isEmpty()) {
            // The copy (the last argument) is written before the end, as a reader that
            // dies halfway leaves it.
            gravaArquivo(programa, QStringLiteral("#!/bin/sh\nfor a; do d=\"$a\"; done\n"
                                                  "echo parte > \"$d\"\n%1\n")
                                       .arg(script)
                                       .toUtf8());
            QFile(programa).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        LeituraJet::DefinePrograma(programa);
        LeituraJet::DefineLimites({1, 0});
        const QString arquivo = copia("tipos-jet4.mdb", QStringLiteral("falho.mdb"));
        const QString erro = erroDe([&] { Banco::abreLeitura(arquivo); });
        LeituraJet::DefinePrograma(CaminhosTeste::LeitorJet());
        LeituraJet::DefineLimites({LimiteSegundos, 0});
        QVERIFY2(erro.contains(texto), qPrintable(erro));
        QCOMPARE(copias(), QStringList());
    }

    // A reader whose parent is already gone once it has set its signal to die with
    // it (the program killed in the reader's first moments) ends at once, reading
    // nothing: the parent it was given is not its parent.
    void leitorSemOPai()
    {
        QProcess terminado;
        terminado.start(QStringLiteral("true"));
        QVERIFY(terminado.waitForStarted());
        const qint64 morto = terminado.processId();
        QVERIFY(terminado.waitForFinished());
        const QString destino = m_pasta.filePath(QStringLiteral("orfao.db"));
        QProcess leitor;
        leitor.start(CaminhosTeste::LeitorJet(),
                     {QStringLiteral("--tempo=%1").arg(LimiteSegundos),
                      QStringLiteral("--pai=%1").arg(morto), QStringLiteral("--"),
                      fixture("tipos-jet4.mdb"), destino});
        QVERIFY(leitor.waitForFinished(LimiteSegundos * 1000));
        QCOMPARE(leitor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(leitor.exitCode(), 4);
        QVERIFY(!QFileInfo::exists(destino));
        // Given its own parent, the same reader copies the file.
        leitor.start(CaminhosTeste::LeitorJet(),
                     {QStringLiteral("--pai=%1").arg(QCoreApplication::applicationPid()),
                      QStringLiteral("--"), fixture("tipos-jet4.mdb"), destino});
        QVERIFY(leitor.waitForFinished(LimiteSegundos * 1000));
        QCOMPARE(leitor.exitCode(), 0);
        QVERIFY(QFile::remove(destino));
    }

    // While the reader runs the hourglass shows and the program's events go on (a
    // window repaints); the arrow is back once it ends.
    void esperaComEventos()
    {
        const QString programa = m_pasta.filePath(QStringLiteral("leitor-lento.sh"));
        gravaArquivo(programa, QStringLiteral("#!/bin/sh\nsleep 0.5\nexec '%1' \"$@\"\n")
                                   .arg(CaminhosTeste::LeitorJet())
                                   .toUtf8());
        QFile(programa).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QList<bool> ponteiro;
        Ponteiro::Instala([&](bool ocupado) { ponteiro << ocupado; });
        int batidas = 0;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] { ++batidas; });
        relogio.start(10);
        LeituraJet::DefinePrograma(programa);
        int durante = -1;
        {
            const Banco b = Banco::abreLeitura(fixture("tipos-jet4.mdb"));
            durante = batidas;
            QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM Table1")).toLongLong(), 2);
        }
        LeituraJet::DefinePrograma(CaminhosTeste::LeitorJet());
        Ponteiro::Instala({});
        QVERIFY2(durante > 0, "nenhum evento correu durante a leitura");
        QCOMPARE(ponteiro, (QList<bool>{true, false}));
    }

    // The start removes the copies of runs that are over, never those of a running one.
    void limpezaDaPasta()
    {
        QProcess terminado;
        terminado.start(QStringLiteral("true"));
        QVERIFY(terminado.waitForFinished());
        const qint64 morto = terminado.processId() ? terminado.processId() : 999999999;
        const QString pasta = LeituraJet::Pasta();
        const QStringList nomes{
            QStringLiteral("vadu-anterior-%1-aaaaaa.db").arg(morto),
            QStringLiteral("vadu-anterior-%1-bbbbbb.db").arg(QCoreApplication::applicationPid()),
            QStringLiteral("vadu-anterior-1-cccccc.db"), // the system's first process runs
            QStringLiteral("outro-arquivo.db")};
        for (const QString& n : nomes)
            gravaArquivo(QDir(pasta).filePath(n), "x");
        LeituraJet::LimpaPasta();
        QStringList ficam = nomes.mid(1);
        ficam.sort();
        QCOMPARE(copias(), ficam);
        for (const QString& n : nomes)
            QFile::remove(QDir(pasta).filePath(n));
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
