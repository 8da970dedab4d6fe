/*
 * Tests the routines that open help pages, the manual and documents, write log lines and copy
 * files, all against a program folder rebuilt for each test. Requests to open something go to a
 * recording opener put in for the whole run, and a flag decides whether it accepts them. Message
 * boxes are gathered by a local MensagensGravadas, so a test can compare what was opened with what
 * was told to the user. The path of the help file lives in the shared Estado(), so the help tests
 * set or clear it before they ask for help. Three tests read the shipped pages through
 * CaminhosTeste::Fonte instead of the program folder.
 */
#include "platform/Desktop.h"
#include "shell/Ajuda.h"
#include "shell/CopiaArquivos.h"
#include "shell/Estado.h"
#include "shell/Logs.h"
#include "shell/Tutorial.h"
#include "shell/Usuarios.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

namespace {

// Makes the missing folders and replaces the content if the file is already there. A failure stops
// the whole run through qFatal, because a QVERIFY in here would only leave this helper and let the
// test go on. The file closes on return, so the code under test finds the bytes on disk.
void escreve(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) qFatal("test file");
    f.write(conteudo);
}

// A file that is missing or can't be opened reads as empty, so comparing with non-empty bytes also
// proves that the file exists. Text mode is not used, so the "\r\n" of the logs arrives unchanged.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stamp expected at the start of a log line, down to the minute: 5 March 2024 at 9:07 gives
// "[05/03/2024 09:07]".
QString carimbo(const QDateTime& t)
{
    return QLatin1Char('[') + t.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QLatin1Char(']');
}

} // namespace

class TstAjuda : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    // Requests in the order they were made, the refused ones included.
    QList<QUrl> m_abertos;
    // The answer of the recording opener; false plays a desktop with no program for the file.
    bool m_abridorAceita = true;
    // The opener that was in place before the run, kept so that cleanupTestCase can put it back.
    Desktop::Abridor m_anterior;

    // Valid only between init and cleanup, since m_programa is null outside them.
    QString programa(const QString& relativo) const { return m_programa->caminho(relativo); }

private Q_SLOTS:
    void initTestCase()
    {
        // Nothing really opens: every request is recorded.
        m_anterior = Desktop::InstalaAbridor([this](const QUrl& u) {
            // Recorded before the answer is given, so a refused request still counts;
            // ajudaSemProgramaParaAbrirAvisa relies on this.
            m_abertos << u;
            return m_abridorAceita;
        });
    }
    // The installed lambda holds this object's address, so it must not stay installed after the
    // object is gone.
    void cleanupTestCase() { Desktop::InstalaAbridor(m_anterior); }

    // Runs before each test and each data row, so a row never sees files, requests or a refusal
    // left by another one.
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_abertos.clear();
        m_abridorAceita = true;
    }
    // Runs after a failed test too. Releasing the program here means that the next init builds its
    // own with the old one already gone.
    void cleanup() { m_programa.reset(); }

    // ---- help ----

    void configuraAjuda_data()
    {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("pasta") << "/opt/vadu"
                               << "/opt/vadu/Ajuda/index.html";
        // A root already ends in a separator and gets no second one: "/" gives
        // "/Ajuda/index.html", not "//Ajuda/index.html".
        QTest::newRow("raiz") << "/"
                              << "/Ajuda/index.html";
        QTest::newRow("raiz de unidade") << "C:/"
                                         << "C:/Ajuda/index.html";
        // A closing backslash counts as a separator too and is kept as it is, so the result mixes
        // both kinds.
        QTest::newRow("raiz com barra invertida") << "D:\\"
                                                  << "D:\\Ajuda/index.html";
        // Blanks around the folder are dropped before the help path is joined to it.
        QTest::newRow("brancos em volta") << " /opt/vadu/ "
                                          << "/opt/vadu/Ajuda/index.html";
    }
    void configuraAjuda()
    {
        QFETCH(QString, pasta);
        QFETCH(QString, arquivo);
        QCOMPARE(ArquivoAjudaDaPasta(pasta), arquivo);
    }

    void ajudaDeContexto()
    {
        escreve(programa(QStringLiteral("Ajuda/index.html")), "<html/>");
        escreve(programa(QStringLiteral("Ajuda/10028.html")), "<html/>");
        // Context pages are looked for beside this file, so it must be set before any help is
        // asked for.
        Estado().ArquivoAjuda = ArquivoAjudaDaPasta(Estado().PastaPrograma);
        QCOMPARE(Estado().ArquivoAjuda, programa(QStringLiteral("Ajuda/index.html")));
        MensagensGravadas caixas;
        ExibeAjudaContexto(10028);
        // A context without a page of its own opens the first page.
        ExibeAjudaContexto(10014);
        ExibeAjuda();
        const QUrl pagina = QUrl::fromLocalFile(programa(QStringLiteral("Ajuda/10028.html")));
        const QUrl inicial = QUrl::fromLocalFile(programa(QStringLiteral("Ajuda/index.html")));
        // The order tells the calls apart: the page of 10028, the first page standing in for
        // 10014, then the first page asked for by ExibeAjuda.
        QCOMPARE(m_abertos, (QList<QUrl>{pagina, inicial, inicial}));
        QVERIFY(caixas.caixas.isEmpty());
    }

    // Help asked for and not there is told, never a click that does nothing.
    void ajudaAusenteAvisa()
    {
        // Covers two states: no help path set, where the text is built from an empty path, and a
        // path set whose file does not exist, where the text names that file.
        MensagensGravadas caixas;
        Estado().ArquivoAjuda.clear();
        ExibeAjudaContexto(10028); // not configured yet
        QCOMPARE(caixas.textos(), QStringList{TextoAjudaAusente(QString())});
        caixas.limpa();
        Estado().ArquivoAjuda = ArquivoAjudaDaPasta(Estado().PastaPrograma);
        ExibeAjudaContexto(10028);
        ExibeAjuda();
        // Both calls name the first page, even the one for context 10028, whose own page is
        // missing as well.
        const QString esperado = TextoAjudaAusente(programa(QStringLiteral("Ajuda/index.html")));
        QVERIFY(esperado.contains(QDir::toNativeSeparators(programa("Ajuda/index.html"))));
        QCOMPARE(caixas.textos(), (QStringList{esperado, esperado}));
        QVERIFY(m_abertos.isEmpty());
    }

    // Here the files exist and the opener refuses them, so each call must leave one request and
    // one message.
    void ajudaSemProgramaParaAbrirAvisa()
    {
        escreve(programa(QStringLiteral("Ajuda/index.html")), "<html/>");
        Estado().ArquivoAjuda = ArquivoAjudaDaPasta(Estado().PastaPrograma);
        m_abridorAceita = false;
        MensagensGravadas caixas;
        ExibeAjuda();
        QCOMPARE(m_abertos.size(), 1);
        QCOMPARE(caixas.caixas.size(), 1);
        QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("Não há programa para abrir")));
        // A context's own page says so too.
        escreve(programa(QStringLiteral("Ajuda/10028.html")), "<html/>");
        ExibeAjudaContexto(10028);
        QCOMPARE(m_abertos.size(), 2);
        QCOMPARE(caixas.caixas.size(), 2);
        QVERIFY(
            caixas.ultima().texto.contains(QDir::toNativeSeparators(programa("Ajuda/10028.html"))));
    }

    // ---- documents ----

    void abreDocumento()
    {
        // The name has blanks, so this also checks that the path reaches the opener as a proper
        // local file URL.
        const QString manual = programa(QStringLiteral("Manuais/Manual Vadu 2016.doc"));
        escreve(manual, "doc");
        MensagensGravadas caixas;
        QVERIFY(AbreDocumentoWord(manual, true));
        QCOMPARE(m_abertos, QList<QUrl>{QUrl::fromLocalFile(manual)});
        QVERIFY(caixas.caixas.isEmpty());
        QCOMPARE(le(manual), QByteArray("doc"));
    }

    // A missing document is told plainly, with no error number.
    void abreDocumentoAusente()
    {
        MensagensGravadas caixas;
        const QString ausente = programa(QStringLiteral("Manuais/nao existe.doc"));
        QVERIFY(!AbreDocumentoWord(ausente, true));
        QVERIFY(m_abertos.isEmpty());
        QCOMPARE(caixas.textos(), QStringList{TextoDocumentoAusente(ausente)});
        QCOMPARE(caixas.ultima().icone, Icone::Informacao);
        QVERIFY(caixas.ultima().texto.contains(QDir::toNativeSeparators(ausente)));
        QVERIFY(!caixas.ultima().texto.contains(QStringLiteral("53")));
    }

    // Asks for the manual twice, first missing and then present, to show that the file is looked
    // for at each call.
    void manualDoSistema()
    {
        QCOMPARE(CaminhoManual(), programa(QStringLiteral("Manuais/Manual Vadu 2016.html")));
        MensagensGravadas caixas;
        QVERIFY(!ExibeManual());
        QCOMPARE(caixas.textos(), QStringList{TextoDocumentoAusente(CaminhoManual())});
        escreve(CaminhoManual(), "<html/>");
        // Drops the message of the first call, so the last check speaks only of the second one.
        caixas.limpa();
        QVERIFY(ExibeManual());
        QCOMPARE(m_abertos, QList<QUrl>{QUrl::fromLocalFile(CaminhoManual())});
        QVERIFY(caixas.caixas.isEmpty());
    }

    // ---- the shipped help and manual ----

    // Every help context that a window asks for has its page; the tutorial asks
    // for the context of each annex tag it lists.
    void paginaParaCadaContexto_data()
    {
        QTest::addColumn<int>("contexto");
        QTest::newRow("usuários") << ContextoAjudaUsuarios;
        QTest::newRow("grupos") << ContextoAjudaGrupos;
        QTest::newRow("configuração e movimento") << 10001;
        QTest::newRow("importação") << 552;
        QTest::newRow("relatório da receita do anexo 01") << 555;
        // Tags are two digits wide, so 7 is asked for as "07". Only a tag with a context above
        // zero gets a row; the others have no page to look for.
        for (int n = 1; n <= 44; ++n) {
            const QString marca = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            const int contexto = Tutorial::ContextoAjuda(marca);
            if (contexto > 0)
                QTest::newRow(qPrintable(QStringLiteral("tutorial ") + marca)) << contexto;
        }
    }
    void paginaParaCadaContexto()
    {
        QFETCH(int, contexto);
        const QString pagina = CaminhosTeste::Fonte(QStringLiteral("Ajuda/%1.html").arg(contexto));
        QVERIFY2(QFileInfo(pagina).isFile(), qPrintable(pagina));
    }

    // The help of typing amounts says what the boxes do with a point: every point, of either
    // keyboard, arrives as a comma, so a thousands point makes the amount invalid.
    void ajudaDosValoresDizOQueOPontoFaz()
    {
        QFile f(CaminhosTeste::Fonte(QStringLiteral("Ajuda/anexos.html")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // simplified() turns line breaks and runs of blanks into one blank, so a phrase that wraps
        // in the HTML source is still found.
        const QString pagina = QString::fromUtf8(f.readAll()).simplified();
        // The phrases are matched together with their tags and entities, so a change of wording or
        // markup in the page has to be repeated here.
        for (const char* trecho :
             {"sem o ponto dos milhares", "o do teclado numérico ou o do teclado comum",
              "<code>131.000,50</code> digitado chega como <code>131,000,50</code>",
              "&quot;Valor Inválido.&quot;", "Digite <code>131000,50</code>"})
            QVERIFY2(pagina.contains(QString::fromUtf8(trecho)), trecho);
    }

    // The pages are Portuguese HTML whose links all lead somewhere.
    void paginasEManualSemLinksQuebrados()
    {
        QStringList arquivos;
        for (const QFileInfo& f : QDir(CaminhosTeste::Fonte(QStringLiteral("Ajuda")))
                                      .entryInfoList({QStringLiteral("*.html")}, QDir::Files))
            arquivos << f.absoluteFilePath();
        // Without this, an empty or wrong folder would leave the loop with no help page to check
        // and the test would still pass.
        QVERIFY(arquivos.contains(CaminhosTeste::Fonte(QStringLiteral("Ajuda/index.html"))));
        arquivos << CaminhosTeste::Fonte(QStringLiteral("Manuais/Manual Vadu 2016.html"));
        // The first group is the target without its anchor: "index.html#topo" gives "index.html",
        // and "#topo" gives an empty target. Only the file is checked, not the anchor.
        static const QRegularExpression link(
            QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
        for (const QString& arquivo : std::as_const(arquivos)) {
            const QString texto = QString::fromUtf8(le(arquivo));
            QVERIFY2(texto.contains(QStringLiteral("<html lang=\"pt-BR\">")), qPrintable(arquivo));
            QVERIFY2(texto.contains(QStringLiteral("<meta charset=\"utf-8\">")),
                     qPrintable(arquivo));
            for (auto m = link.globalMatch(texto); m.hasNext();) {
                const auto r = m.next();
                // Links write blanks as "%20", while the file on disk has real ones.
                const QString alvo = QUrl::fromPercentEncoding(r.captured(1).toUtf8());
                // Skips links within the same page and addresses with a scheme, which are not
                // files of the help.
                if (alvo.isEmpty() || alvo.contains(QStringLiteral("://"))) continue;
                // A link is relative to the folder of the page that holds it, so the manual and
                // the help pages resolve theirs from different places.
                const QString caminho = QFileInfo(arquivo).dir().filePath(alvo);
                QVERIFY2(QFileInfo(caminho).isFile(),
                         qPrintable(QFileInfo(arquivo).fileName() + QStringLiteral(" -> ") + alvo));
            }
        }
    }

    // The file exists but the opener refuses it: the call must return false and show one error
    // box.
    void abreDocumentoSemPrograma()
    {
        const QString doc = programa(QStringLiteral("instrucoes.doc"));
        escreve(doc, "doc");
        m_abridorAceita = false;
        MensagensGravadas caixas;
        QVERIFY(!AbreDocumentoWord(doc, true));
        QCOMPARE(caixas.caixas.size(), 1);
        QVERIFY(
            caixas.ultima().texto.startsWith(QStringLiteral("Erro ao tentar Abrir Documento.\r")));
    }

    // ---- logs ----

    void gravaLogEmOrdem()
    {
        const QString log = programa(QStringLiteral("importacao.log"));
        // The minute may turn while the lines are written, so the time is taken before and after
        // and either stamp is accepted.
        const QDateTime antes = QDateTime::currentDateTime();
        GravaLog(log, QStringLiteral("Primeira linha"));
        GravaLog(log, QStringLiteral("Segunda: ação"));
        const QDateTime depois = QDateTime::currentDateTime();
        const QStringList linhas = QString::fromUtf8(le(log)).split(QStringLiteral("\r\n"));
        // Each line ends in "\r\n", so two lines split into three parts, the last one empty. This
        // also shows that nothing else was written.
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas[2], QString());
        static const QRegularExpression forma(
            QStringLiteral("^(\\[\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}\\]) - (.*)$"));
        const QStringList textos{QStringLiteral("Primeira linha"), QStringLiteral("Segunda: ação")};
        for (int i = 0; i < 2; ++i) {
            const auto r = forma.match(linhas[i]);
            QVERIFY2(r.hasMatch(), qPrintable(linhas[i]));
            QVERIFY(r.captured(1) == carimbo(antes) || r.captured(1) == carimbo(depois));
            QCOMPARE(r.captured(2), textos[i]);
        }
    }

    void gravaLogErroImportacao()
    {
        const QString log = programa(QStringLiteral("erros.log"));
        // A line already in the file shows that the log is added to, not replaced.
        escreve(log, "linha anterior\r\n");
        const QDateTime antes = QDateTime::currentDateTime();
        GravaLogErroImportacao(log, QStringLiteral("anexo14.txt"),
                               QStringLiteral("Linha 3: CPF inválido."));
        const QDateTime depois = QDateTime::currentDateTime();
        const QString conteudo = QString::fromUtf8(le(log));
        const QString resto = QStringLiteral(" - Arquivo : anexo14.txt - Erro : Linha 3: CPF "
                                             "inválido.\r\n");
        // Compares the whole file, so the old line must be intact and exactly one new line must
        // follow it.
        QVERIFY2(conteudo == QStringLiteral("linha anterior\r\n") + carimbo(antes) + resto ||
                     conteudo == QStringLiteral("linha anterior\r\n") + carimbo(depois) + resto,
                 qPrintable(conteudo));
    }

    // A log that can't be written stays silent: no file, no folder made on the way and no message
    // box.
    void gravaLogEmPastaInexistente()
    {
        MensagensGravadas caixas;
        const QString log = programa(QStringLiteral("nao/existe/importacao.log"));
        GravaLog(log, QStringLiteral("x"));
        GravaLogErroImportacao(log, QStringLiteral("a.txt"), QStringLiteral("x"));
        QVERIFY(!QFileInfo::exists(log));
        QVERIFY(!QFileInfo::exists(programa(QStringLiteral("nao"))));
        QVERIFY(caixas.caixas.isEmpty());
    }

    // ---- file copy ----

    void copiaArquivo_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("resultado");
        // The folder "novo" does not exist beforehand, so the copy has to make it.
        QTest::newRow("para arquivo") << "modelo/a.mdb"
                                      << "novo/b.mdb"
                                      << "novo/b.mdb";
        // "destino" is a folder by then, because the test writes velho.mdb in it, so the copy
        // keeps the name of the source.
        QTest::newRow("para pasta existente") << "modelo/a.mdb"
                                              << "destino"
                                              << "destino/a.mdb";
        QTest::newRow("substitui") << "modelo/a.mdb"
                                   << "destino/velho.mdb"
                                   << "destino/velho.mdb";
        QTest::newRow("barras invertidas") << "modelo\\a.mdb"
                                           << "destino\\a.mdb"
                                           << "destino/a.mdb";
    }
    void copiaArquivo()
    {
        QFETCH(QString, origem);
        QFETCH(QString, destino);
        QFETCH(QString, resultado);
        escreve(programa(QStringLiteral("modelo/a.mdb")), "AAA");
        escreve(programa(QStringLiteral("destino/velho.mdb")), "velho");
        MensagensGravadas caixas;
        QVERIFY(CopiaArquivos(programa(origem), programa(destino)));
        QCOMPARE(le(programa(resultado)), QByteArray("AAA"));
        // The source must still be there: this is a copy, not a move.
        QCOMPARE(le(programa(QStringLiteral("modelo/a.mdb"))), QByteArray("AAA"));
        QVERIFY(caixas.caixas.isEmpty());
    }

    void copiaPastaComCuringa_data()
    {
        QTest::addColumn<QString>("curinga");
        QTest::addColumn<QStringList>("copiados");
        // "*.*" takes LEIAME too, although it has no dot. The expected names follow the
        // case-sensitive order of QDir::Name, capitals first.
        QTest::newRow("todos") << "*.*" << QStringList{"LEIAME", "Vadu.mdb", "notas.txt"};
        QTest::newRow("todos sem ponto") << "*" << QStringList{"LEIAME", "Vadu.mdb", "notas.txt"};
        QTest::newRow("por extensao") << "*.mdb" << QStringList{"Vadu.mdb"};
        // A wildcard that matches nothing is still a success: the target folder is made, stays
        // empty and no box is shown.
        QTest::newRow("nenhum") << "*.xls" << QStringList{};
    }
    void copiaPastaComCuringa()
    {
        QFETCH(QString, curinga);
        QFETCH(QStringList, copiados);
        escreve(programa(QStringLiteral("origem/Vadu.mdb")), "banco");
        escreve(programa(QStringLiteral("origem/notas.txt")), "notas");
        escreve(programa(QStringLiteral("origem/LEIAME")), "leia");
        // A file in a subfolder, which must not be copied; the listing below includes folders, so
        // a copied "sub" would show up.
        escreve(programa(QStringLiteral("origem/sub/dentro.txt")), "sub");
        MensagensGravadas caixas;
        QVERIFY(CopiaArquivos(programa(QStringLiteral("origem/")) + curinga,
                              programa(QStringLiteral("PMNOVO"))));
        QDir novo(programa(QStringLiteral("PMNOVO")));
        QVERIFY(novo.exists());
        QCOMPARE(novo.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), copiados);
        if (copiados.contains(QStringLiteral("Vadu.mdb")))
            QCOMPARE(le(novo.filePath(QStringLiteral("Vadu.mdb"))), QByteArray("banco"));
        QVERIFY(caixas.caixas.isEmpty());
    }

    void copiaComBarraInvertidaECuringa()
    {
        escreve(programa(QStringLiteral("origem/Vadu.mdb")), "banco");
        // Where the native separator is "/", this path mixes both kinds, with a backslash only
        // before the wildcard.
        QVERIFY(CopiaArquivos(QDir::toNativeSeparators(programa(QStringLiteral("origem"))) +
                                  QStringLiteral("\\*.*"),
                              programa(QStringLiteral("PMNOVO"))));
        QCOMPARE(le(programa(QStringLiteral("PMNOVO/Vadu.mdb"))), QByteArray("banco"));
    }

    void copiaQueFalha_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("destino");
        QTest::newRow("arquivo inexistente") << "modelo/nao.mdb"
                                             << "destino/nao.mdb";
        QTest::newRow("pasta inexistente") << "naoha/*.*"
                                           << "destino";
        // A folder without a wildcard is refused, not copied whole.
        QTest::newRow("pasta sem curinga") << "modelo"
                                           << "destino";
        QTest::newRow("origem vazia") << ""
                                      << "destino";
        // Source and target are the same file, so the copy must give up before it touches the
        // target, or the only content could be lost.
        QTest::newRow("sobre si mesmo") << "modelo/a.mdb"
                                        << "modelo/a.mdb";
        QTest::newRow("pasta sobre si mesma") << "modelo/*.*"
                                              << "modelo";
    }
    void copiaQueFalha()
    {
        QFETCH(QString, origem);
        QFETCH(QString, destino);
        escreve(programa(QStringLiteral("modelo/a.mdb")), "AAA");
        MensagensGravadas caixas;
        // The empty source is passed as it is, since programa() would build a path from it and the
        // case would no longer be tested.
        QVERIFY(!CopiaArquivos(origem.isEmpty() ? origem : programa(origem), programa(destino)));
        QCOMPARE(caixas.caixas.size(), 1);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Operação de cópia falhou."));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(caixas.ultima().icone, Icone::Critico);
        QCOMPARE(caixas.ultima().botoes, Botoes::Ok);
        // The source is never lost.
        QCOMPARE(le(programa(QStringLiteral("modelo/a.mdb"))), QByteArray("AAA"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here,
// after the class.
VADU_TESTE_NUCLEO(TstAjuda)
#include "tst_ajuda.moc"
