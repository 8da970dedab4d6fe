// The published bodies list: reading, refusals, download and load into every database.
#include "config/ListaOrgaos.h"
#include "config/ui/AtualizacaoOrgaos.h"
#include "config/ui/frmLocalizaOrgaos.h"
#include "platform/Encerramento.h"
#include "platform/ui/Grade.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/ServidorHttp.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>
#include <memory>

namespace {

// Puts one VERSAO element ahead of the bodies, so the root has one more child than there are
// bodies: two bodies give three root children. With an empty argument the result is well-formed
// XML that holds no body.
QByteArray lista(const QByteArray& orgaos, const QByteArray& raiz = "ORGAOS")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + raiz + "><VERSAO>2016.2</VERSAO>" +
           orgaos + "</" + raiz + ">\n";
}

// The values go in as raw text without XML escaping, which lets a test pass an entity reference
// such as "&x;" as a code. An empty argument still writes its element, so the reader meets an
// empty ESFERA, not an absent one.
QByteArray orgao(const QByteArray& codigo, const QByteArray& sigla, const QByteArray& nome,
                 const QByteArray& esfera = "M", const QByteArray& natureza = "A")
{
    return "<ORGAO><CODIGO>" + codigo + "</CODIGO><SIGLALRF>" + sigla + "</SIGLALRF><NOME>" + nome +
           "</NOME><ESFERA>" + esfera + "</ESFERA><NATUREZAORGAO>" + natureza +
           "</NATUREZAORGAO></ORGAO>";
}

// Two bodies, the second with an empty sphere and menu type.
const QByteArray ListaNova = lista(orgao("PMNOVA", "P101", "Prefeitura Nova") +
                                   orgao("CMNOVA", "C101", "Câmara Nova", "", ""));

// Replaces the whole content of the file. QVERIFY2 can only return from a void function, and here
// it leaves this helper alone: the test is marked as failed but the caller goes on. The file
// closes when f goes out of scope, so the caller can read it back at once.
void escreve(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(caminho));
    f.write(conteudo);
}

// Gives an empty array both for an empty file and for one that can't be opened.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Flattens each row into one string with its columns joined by "|", so a whole table compares with
// a literal list, order included. The query needs an ORDER BY for that to be stable, and a query
// without rows gives an empty list.
QStringList linhas(const Banco& b, const QString& sql)
{
    QStringList r;
    for (Consulta c = b.consulta(sql); !c.eof(); c.proximo()) {
        QStringList campos;
        for (int i = 0; i < c.colunas(); ++i)
            campos << c.texto(i);
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

// Sorting by rowid gives the order in which the rows were inserted, so the expected lists can be
// written in the order of the XML file.
const QString SqlOrgaos =
    QStringLiteral("SELECT codigo, sigla_lrf, nome FROM Orgaos ORDER BY rowid");
// In this table codigo holds the body's SIGLALRF, not the folder code that Orgaos.codigo holds:
// PMNOVA with P101 appears here as P101.
const QString SqlTabOrgaos =
    QStringLiteral("SELECT codigo, Descricao, Esfera, TipoMenu FROM tabOrgaos ORDER BY rowid");

} // namespace

// Runs every test on a program folder of its own, built in init and discarded in cleanup. Tests
// that load tables call preparaTresOrgaos first, then compare the databases, the message boxes and
// sometimes the files before and after.
class TesteListaOrgaos : public QObject
{
    Q_OBJECT

private:
    // Held by pointer because init has to build a new one for each test, and cleanup has to
    // destroy it at a set moment.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    Sessao m_sessao; // PMTESTE, as preparaTresOrgaos opened it

    // Program folder with three set-up bodies: PMTESTE (current), CMTESTE, and
    // SEMBANCO, whose folder holds no database; and the template's data.mdb.
    void preparaTresOrgaos()
    {
        // PMTESTE is created last, and the session is read right after it, so m_sessao describes
        // PMTESTE. semPastaAtualUsaOPrimeiroOrgao relies on CMTESTE coming first.
        m_programa->criaOrgao(QStringLiteral("C001"), QStringLiteral("CMTESTE"));
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_sessao = SessaoAtual();
        // This body is registered by hand, with a row and an empty folder, so that a load meets a
        // registered body without a database and has to pass over it.
        Estado().BancoData.executa(QStringLiteral(
            "INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES ('P002', 'SEMBANCO')"));
        QDir().mkpath(m_programa->caminho(QStringLiteral("SEMBANCO")));
        QVERIFY(QFile::copy(CaminhosTeste::DataMdb(),
                            m_programa->caminho(QStringLiteral("data/data.mdb"))));
        // QFile::copy carries the permissions of the source over to the copy. A read-only source
        // would leave a template that the load can't write to, so the owner gets read and write
        // here.
        QFile::setPermissions(m_programa->caminho(QStringLiteral("data/data.mdb")),
                              QFile::ReadOwner | QFile::WriteOwner);
    }
    // Goes through Banco::abre at each call instead of keeping a Banco in the fixture. The
    // temporary lives until the end of the full expression, long enough for linhas to read all its
    // rows.
    Banco banco(const QString& pasta)
    {
        return Banco::abre(m_programa->caminho(pasta + QLatin1Char('/') + NomeBancoPadrao));
    }
    // The data folder holds two databases with different roles: this one receives the Orgaos list,
    // while the one named NomeBancoPadrao must stay as it was.
    Banco modelo() { return Banco::abre(m_programa->caminho(QStringLiteral("data/data.mdb"))); }
    // Sorted names of the direct subfolders only. Comparing two results shows a folder that was
    // created or removed, but not a change to files or deeper down.
    QStringList pastas() const
    {
        return QDir(m_programa->pasta()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_msg = std::make_unique<MensagensGravadas>();
        // Turns a request to end the program into an exception that carries the exit code, so it
        // unwinds the running test and can be seen there.
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
    }
    void cleanup()
    {
        // Takes things down in the reverse order of init: first the handler, then the recorded
        // messages, and the program folder last. m_sessao keeps its old value, so a test may use
        // it only after preparaTresOrgaos has set it again.
        InstalaEncerramento({});
        m_msg.reset();
        m_programa.reset();
    }

    void leListaPublicada()
    {
        const LeituraListaOrgaos l =
            ListaOrgaos::LeArquivo(m_programa->caminho(QStringLiteral("OrgaosVADU.xml")));
        QVERIFY2(l.valida, qPrintable(l.erro));
        // Counts all children of the root, not just the bodies: five ORGAO elements and one other
        // make six.
        QCOMPARE(l.filhosRaiz, 6);
        QCOMPARE(l.orgaos.size(), 5);
        QCOMPARE(l.orgaos[1].Codigo, QStringLiteral("PMJARDIMSERIDO"));
        QCOMPARE(l.orgaos[1].SiglaLrf, QStringLiteral("P002"));
        // The accented letter also checks that the file's text was decoded with the right
        // encoding.
        QCOMPARE(l.orgaos[1].Nome, QStringLiteral("Prefeitura Municipal de Jardim do Seridó"));
        QCOMPARE(l.orgaos[4].Esfera, QStringLiteral("E"));
        QCOMPARE(l.orgaos[4].NaturezaOrgao, QStringLiteral("F"));
    }

    void leNomesEmQualquerCaixa()
    {
        // Mixes upper and lower case in the element names and uses another root name. The ORGAO
        // inside Outro is not a direct child of the root, so it must not become a body, and the
        // unknown element extra must be passed over.
        const QByteArray xml =
            "<lista><versao>1</versao><Outro><ORGAO><CODIGO>X</CODIGO></ORGAO></Outro>"
            "<orgao><Codigo> PMA </Codigo><extra>ignorado</extra><siglaLrf>P201</siglaLrf>"
            "<Nome>Prefeitura A</Nome><esfera></esfera><naturezaorgao/></orgao></lista>";
        const LeituraListaOrgaos l = ListaOrgaos::LeLista(xml, QStringLiteral("teste"));
        QVERIFY2(l.valida, qPrintable(l.erro));
        // The three children are versao, Outro and orgao. Outro counts here although the ORGAO
        // inside it is not read.
        QCOMPARE(l.filhosRaiz, 3);
        QCOMPARE(l.orgaos.size(), 1);
        // The outer spaces stay in the field, yet the list is valid, so the folder name check
        // doesn't refuse a code for them. A space in the middle, as in "PM NATAL", is refused.
        QCOMPARE(l.orgaos[0].Codigo, QStringLiteral(" PMA ")); // as it stands
        QCOMPARE(l.orgaos[0].SiglaLrf, QStringLiteral("P201"));
        QCOMPARE(l.orgaos[0].Nome, QStringLiteral("Prefeitura A"));
        // An element with no text is read as one space, whether written as an open and close pair
        // or as a self-closing tag. carregaEmTodosOsBancos finds the same space in the tables.
        QCOMPARE(l.orgaos[0].Esfera, QStringLiteral(" "));
        QCOMPARE(l.orgaos[0].NaturezaOrgao, QStringLiteral(" "));
    }

    void nomePastaValido_data()
    {
        // Each row below becomes one run of nomePastaValido, with the expected answer in the
        // second column.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("valido");
        QTest::newRow("letras") << "PMNATAL" << true;
        // Letters outside ASCII are accepted, so the rule can't be narrowed to A to Z without
        // refusing this name.
        QTest::newRow("digitos e acento") << "PMSAOJOAO2ÇA" << true;
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("subida") << ".." << false;
        QTest::newRow("ponto") << "PM.NATAL" << false;
        QTest::newRow("barra") << "PM/NATAL" << false;
        QTest::newRow("contrabarra") << "PM\\NATAL" << false;
        QTest::newRow("espaco") << "PM NATAL" << false;
        QTest::newRow("absoluto") << "/tmp" << false;
        // Here 300 letters of one byte each pass the limit of 255 bytes, though every character is
        // allowed.
        QTest::newRow("300 letras") << QString(300, QLatin1Char('P')) << false;
        // A name is at most 255 bytes in UTF-8: 85 CJK characters fit, 100 do not.
        QTest::newRow("85 ideogramas") << QString(85, QChar(0x6C34)) << true;
        // This character takes three bytes in UTF-8: 85 of them make exactly 255 bytes and 100
        // make 300. Counting characters instead of bytes would accept both.
        QTest::newRow("100 ideogramas") << QString(100, QChar(0x6C34)) << false;
        QTest::newRow("pasta modelo") << "data" << false;
        // Reserved names are compared without regard to case, because on a file system that
        // ignores case DATA and data are the same folder.
        QTest::newRow("pasta modelo em maiúsculas") << "DATA" << false;
        QTest::newRow("pasta de scripts") << "ScriptSQL" << false;
        QTest::newRow("pasta de relatórios") << "RelatoriosGerados" << false;
        QTest::newRow("pasta de ajuda") << "Ajuda" << false;
        QTest::newRow("programa") << "vadu" << false;
        // CON and COM1 are device names on Windows and can't be used as folder names there. They
        // are refused on every platform, so one list is valid everywhere or nowhere.
        QTest::newRow("dispositivo") << "CON" << false;
        QTest::newRow("porta") << "com1" << false;
        // This character and the direction mark in the next row can't be seen on screen, so the
        // name would look the same as PMNATAL and still be another folder.
        QTest::newRow("espaço de largura zero") << QStringLiteral("PM\u200BNATAL") << false;
        QTest::newRow("marca da direita para a esquerda")
            << QStringLiteral("PM\u200FNATAL") << false;
        // In a regular expression "$" also matches just before a final line break, so a check that
        // ends its pattern with it would accept this name.
        QTest::newRow("quebra final") << "PMNATAL\n" << false;
    }
    void nomePastaValido()
    {
        QFETCH(QString, nome);
        QFETCH(bool, valido);
        QCOMPARE(ListaOrgaos::NomePastaValido(nome), valido);
    }

    void listaHostilRecusada_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // A "%1" in the text stands for the path of the file, which is known only when the test
        // runs. Only the start is compared, so a parser's own wording may follow.
        QTest::addColumn<QString>("erro"); // the start of the refusal
        // The first body is good and the second is not: one bad code refuses the whole list, not
        // just its own entry.
        QTest::newRow("codigo com ../")
            << lista(orgao("PMNOVA", "P101", "Nova") + orgao("../../fora", "P666", "Hostil"))
            << QStringLiteral("O código de órgão \"../../fora\" não é um nome de pasta válido: "
                              "apenas letras e dígitos são aceitos. A lista de órgãos %1 não foi "
                              "carregada.");
        QTest::newRow("codigo ..")
            << lista(orgao("..", "P666", "Hostil"))
            << QStringLiteral("O código de órgão \"..\" não é um nome de pasta");
        // The refusal is about the DOCTYPE itself, so it doesn't depend on whether the entity's
        // file exists or can be read.
        QTest::newRow("entidade externa")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE ORGAOS [<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]>\n<ORGAOS>" +
                          orgao("&x;", "P666", "Hostil") + "</ORGAOS>")
            << QStringLiteral("O arquivo %1 declara um tipo de documento ou entidades (DOCTYPE), o "
                              "que a lista de órgãos não aceita. A lista não foi carregada.");
        // The entity would expand to only 8 times 8, or 64, characters. It is refused because it
        // is declared, not because of its size.
        QTest::newRow("entidade interna")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE ORGAOS [<!ENTITY a \"aaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<ORGAOS>" +
                          orgao("PMA", "P1", "&b;") + "</ORGAOS>")
            << QStringLiteral("O arquivo %1 declara um tipo de documento");
        // With no DOCTYPE to declare it, the entity is a plain XML error, so the message is the
        // parser's and gives a line.
        QTest::newRow("entidade nao declarada")
            << lista(orgao("PMA", "P1", "&nada;")) << QStringLiteral("Erro no arquivo %1, linha");
        // Cutting 40 bytes ends the text inside the opening NATUREZAORGAO tag of the second body.
        // The first body is complete by then, but it must not be accepted alone.
        QTest::newRow("truncado") << ListaNova.left(ListaNova.size() - 40)
                                  << QStringLiteral("Erro no arquivo %1, linha");
        // Zero bytes are not an XML document, so this is a parse error and not the "nenhum órgão"
        // refusal that a well-formed list without bodies gets in the next row.
        QTest::newRow("vazio") << QByteArray() << QStringLiteral("Erro no arquivo %1, linha");
        QTest::newRow("sem orgao")
            << lista("")
            << QStringLiteral("O arquivo %1 não contém nenhum órgão. A lista "
                              "de órgãos não foi carregada.");
        // The repeat differs in case and outer spaces and is not next to the first one, so codes
        // must be compared trimmed, without case and across the whole list. The message quotes the
        // code as the file has it.
        QTest::newRow("codigo repetido")
            << lista(orgao("PMNOVA", "P101", "Nova") + orgao("CMNOVA", "C101", "Câmara") +
                     orgao(" pmnova ", "P102", "Outra"))
            << QStringLiteral("O código de órgão \" pmnova \" aparece mais de uma vez na lista: "
                              "dois órgãos teriam a mesma pasta. A lista de órgãos %1 não foi "
                              "carregada.");
        QTest::newRow("codigo longo demais")
            << lista(orgao(QByteArray(300, 'P'), "P101", "Nova"))
            << QStringLiteral("O código de órgão \"") + QString(300, QLatin1Char('P')) +
                   QStringLiteral("\" não é um nome de pasta válido: tem mais de 255 bytes.");
        QTest::newRow("codigo de pasta do programa")
            << lista(orgao("Data", "P101", "Nova"))
            << QStringLiteral("O código de órgão \"Data\" não é um nome de pasta válido: é o nome "
                              "de uma pasta ou arquivo do programa ou do sistema.");
        // XML allows one root element, so text that goes on after a complete, valid list makes the
        // whole file invalid.
        QTest::newRow("duas raizes")
            << ListaNova + "<ORGAOS/>" << QStringLiteral("Erro no arquivo %1, linha");
    }
    void listaHostilRecusada()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, erro);
        preparaTresOrgaos();
        const QString arquivo = m_programa->caminho(QStringLiteral("OrgaosVADU.xml"));
        escreve(arquivo, xml);
        // The snapshots are taken after the file is written and before anything reads it, so that
        // any later difference comes from the refused load.
        const QStringList orgaosAntes = linhas(Estado().BancoData, SqlOrgaos);
        const QStringList catalogoAntes = linhas(banco(QStringLiteral("PMTESTE")), SqlTabOrgaos);
        const QStringList pastasAntes = pastas();

        const LeituraListaOrgaos l = ListaOrgaos::LeLista(xml, arquivo);
        QVERIFY(!l.valida);
        // QString::arg prints a warning when the text has no placeholder, and some rows have none.
        // The path is turned to native separators because the messages show it that way.
        if (erro.contains(QStringLiteral("%1"))) erro = erro.arg(QDir::toNativeSeparators(arquivo));
        QVERIFY2(l.erro.startsWith(erro), qPrintable(l.erro));

        // Goes the full way through the file after the direct call to LeLista. Both got the same
        // path, so the box must show exactly the same text, and only once.
        LerXML(arquivo);
        QCOMPARE(m_msg->caixas.size(), 1);
        QCOMPARE(m_msg->ultima().texto, l.erro);
        QCOMPARE(m_msg->ultima().botoes, Botoes::Ok);
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos), orgaosAntes);
        QCOMPARE(linhas(banco(QStringLiteral("PMTESTE")), SqlTabOrgaos), catalogoAntes);
        QCOMPARE(pastas(), pastasAntes);
        QVERIFY(!QFileInfo::exists(QDir(m_programa->pasta()).filePath(QStringLiteral("../fora"))));
    }

    void carregaEmTodosOsBancos()
    {
        preparaTresOrgaos();
        // The other body keeps a further column of its own: whole rows travel.
        banco(QStringLiteral("PMTESTE"))
            .executa(QStringLiteral("UPDATE tabOrgaos SET NaoExigeContador = 1"));
        // The rows of PMTESTE now hold 1 in NaoExigeContador. The load must end with 0 in CMTESTE,
        // which shows that the rows were replaced and not updated in place.
        const QString arquivo = m_programa->caminho(QStringLiteral("OrgaosVADU.xml"));
        escreve(arquivo, ListaNova);

        LerXML(arquivo);
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral("Atualização Realizada com Sucesso!")});
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("Mensagem do Sistema"));

        // The expected order is that of the file, PMNOVA before CMNOVA, which is not alphabetical.
        const QStringList orgaos = {QStringLiteral("PMNOVA|P101|Prefeitura Nova"),
                                    QStringLiteral("CMNOVA|C101|Câmara Nova")};
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos), orgaos);
        // The list of bodies goes into two databases, the open one and the template, while the
        // catalogue below goes into the database of each body.
        QCOMPARE(linhas(modelo(), SqlOrgaos), orgaos);
        // The sigla is in the codigo column, and the empty sphere and menu type of the second body
        // are stored as single spaces.
        const QStringList catalogo = {QStringLiteral("P101|Prefeitura Nova|M|A"),
                                      QStringLiteral("C101|Câmara Nova| | ")};
        QCOMPARE(linhas(banco(QStringLiteral("PMTESTE")), SqlTabOrgaos), catalogo);
        QCOMPARE(linhas(banco(QStringLiteral("CMTESTE")), SqlTabOrgaos), catalogo);
        // The new rows of the current body take the column's default; the copy carries it.
        QCOMPARE(linhas(banco(QStringLiteral("CMTESTE")),
                        QStringLiteral("SELECT NaoExigeContador FROM tabOrgaos")),
                 (QStringList{"0", "0"}));
        // SEMBANCO is registered but has no database, and the load must not create one there.
        QVERIFY(
            !QFileInfo::exists(m_programa->caminho(QStringLiteral("SEMBANCO/") + NomeBancoPadrao)));
        // The template body database is never touched.
        QVERIFY(!Banco::abre(m_programa->caminho(QStringLiteral("data/") + NomeBancoPadrao))
                     .existeTabela(QStringLiteral("tabOrgaos")));
    }

    void semPastaAtualUsaOPrimeiroOrgao()
    {
        preparaTresOrgaos();
        // With no current folder in the session, the load has to choose a body itself. FixaSessao
        // then makes this changed copy the session that LerXML works with.
        m_sessao.pastaDados.clear();
        FixaSessao(m_sessao); // for the update the window runs
        const QStringList catalogoCM = linhas(banco(QStringLiteral("CMTESTE")), SqlTabOrgaos);
        // Empties the catalogue of PMTESTE so that the last check can only succeed if the rows of
        // CMTESTE were really copied into it.
        banco(QStringLiteral("PMTESTE")).executa(QStringLiteral("DELETE FROM tabOrgaos"));
        const QString arquivo = m_programa->caminho(QStringLiteral("OrgaosVADU.xml"));
        escreve(arquivo, ListaNova);

        LerXML(arquivo);
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral("Atualização Realizada com Sucesso!")});
        // The choice lasts after the load: the program's current folder is now the first body.
        QCOMPARE(Estado().PastaDados, QStringLiteral("CMTESTE"));
        // The two lists of bodies are loaded as usual; only the catalogue differs when there is no
        // current folder.
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos).size(), 2);
        QCOMPARE(linhas(modelo(), SqlOrgaos).size(), 2);
        // The first body's own catalogue was not loaded from the file; the others got it.
        QCOMPARE(linhas(banco(QStringLiteral("CMTESTE")), SqlTabOrgaos), catalogoCM);
        QCOMPARE(linhas(banco(QStringLiteral("PMTESTE")), SqlTabOrgaos), catalogoCM);
    }

    // A load that fails at any commit, or is cut off there and put back at the
    // next start, leaves every database as before; cut off once marked done,
    // every database is as after.
    void cargaTudoOuNada_data()
    {
        QTest::addColumn<int>("etapa");
        QTest::addColumn<bool>("cortada"); // the program killed there, not a failure
        QTest::addColumn<bool>("depois");  // every database as after the load
        // Targets: template, current body, data.mdb, the other body; then the
        // end of the commits, then the load marked done.
        for (int etapa = 0; etapa <= 5; ++etapa) {
            // Six stages, each failed once and cut once, make twelve runs. Only stage 5 comes
            // after the load is marked done, so only there must the new rows stay, even though the
            // caller still gets an exception.
            QTest::addRow("falha na etapa %d", etapa) << etapa << false << (etapa == 5);
            QTest::addRow("cortada na etapa %d", etapa) << etapa << true << (etapa == 5);
        }
    }
    void cargaTudoOuNada()
    {
        QFETCH(int, etapa);
        QFETCH(bool, cortada);
        QFETCH(bool, depois);
        // A type unrelated to Erro, so the load can't take it for an ordinary failure and undo its
        // work. It passes through and leaves the journal on disk, as a killed program would.
        struct Corte
        {
        };
        preparaTresOrgaos();
        // Reads the four targets from their databases. The order, two body lists and then two
        // catalogues, must match that of carregado below.
        const auto retrato = [this] {
            return QList<QStringList>{linhas(Estado().BancoData, SqlOrgaos),
                                      linhas(modelo(), SqlOrgaos),
                                      linhas(banco(QStringLiteral("PMTESTE")), SqlTabOrgaos),
                                      linhas(banco(QStringLiteral("CMTESTE")), SqlTabOrgaos)};
        };
        const QList<QStringList> antes = retrato();
        const QStringList orgaos = {QStringLiteral("PMNOVA|P101|Prefeitura Nova"),
                                    QStringLiteral("CMNOVA|C101|Câmara Nova")};
        const QStringList catalogo = {QStringLiteral("P101|Prefeitura Nova|M|A"),
                                      QStringLiteral("C101|Câmara Nova| | ")};
        const QList<QStringList> carregado = {orgaos, orgaos, catalogo, catalogo};
        // If the starting rows were equal to the new ones, the comparison at the end would succeed
        // whatever the load did.
        QVERIFY(carregado != antes);
        const QString arquivo = m_programa->caminho(QStringLiteral("OrgaosVADU.xml"));
        escreve(arquivo, ListaNova);

        int vistas = 0;
        // The load calls this hook at each stage with its number. The call is counted before the
        // throw, so stopping at stage 2 gives stages 0, 1 and 2, a count of 3.
        ListaOrgaos::GanchoEtapaCarga() = [&](int e) {
            ++vistas;
            if (e != etapa) return;
            if (cortada) throw Corte{};
            throw Erro(QStringLiteral("falha simulada"));
        };
        // This local variable hides the helper function lista for the rest of the test.
        const auto lista = ListaOrgaos::LeArquivo(arquivo);
        QVERIFY(lista.valida);
        if (cortada) {
            try {
                ListaOrgaos::CarregaTabelas(m_sessao, lista.orgaos, lista.filhosRaiz);
                QFAIL("a carga não parou");
            } catch (const Corte&) {
            }
            // The journal must outlive the cut, since it is what the next start has to work from.
            QVERIFY(QFileInfo::exists(ListaOrgaos::CaminhoDiarioCarga()));
            // The hook is removed before the recovery so that the recovery isn't stopped too. It
            // also holds references to local variables of this test, so it must not stay installed
            // after the test returns.
            ListaOrgaos::GanchoEtapaCarga() = {};
            // The next start.
            ListaOrgaos::ConcluiCargaInterrompida();
        } else {
            // The load must undo its own work before the exception gets here, since nothing else
            // runs between this call and the checks below.
            QVERIFY_THROWS_EXCEPTION(
                Erro, ListaOrgaos::CarregaTabelas(m_sessao, lista.orgaos, lista.filhosRaiz));
            ListaOrgaos::GanchoEtapaCarga() = {};
        }
        // In the failure case the hook was still installed while the load was being undone, so
        // this also shows that undoing doesn't pass through the stages.
        QCOMPARE(vistas, etapa + 1);
        // In both cases the journal must be gone, or a later start would act on a load that is
        // already settled.
        QVERIFY(!QFileInfo::exists(ListaOrgaos::CaminhoDiarioCarga()));
        QCOMPARE(retrato(), depois ? carregado : antes);
    }

    // A body database that refuses the new rows, after the others took theirs:
    // the others are put back and the failure is shown.
    void bancoQueRecusaDesfazOsOutros()
    {
        // The trigger lets old rows be deleted but aborts each insert, so the failure comes from
        // the database while rows are written and not from the hook at a commit.
        preparaTresOrgaos();
        banco(QStringLiteral("CMTESTE"))
            .executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tabOrgaos BEGIN "
                                    "SELECT RAISE(ABORT, 'recusado'); END"));
        const QStringList orgaosAntes = linhas(Estado().BancoData, SqlOrgaos);
        const QStringList modeloAntes = linhas(modelo(), SqlOrgaos);
        const QStringList catalogoAntes = linhas(banco(QStringLiteral("PMTESTE")), SqlTabOrgaos);
        const QString arquivo = m_programa->caminho(QStringLiteral("OrgaosVADU.xml"));
        escreve(arquivo, ListaNova);
        LerXML(arquivo);
        QCOMPARE(m_msg->caixas.size(), 1);
        // The text given to RAISE must reach the user inside the message, so the cause isn't lost
        // while the other databases are put back.
        QVERIFY2(m_msg->ultima().texto.contains(QStringLiteral("recusado")),
                 qPrintable(m_msg->ultima().texto));
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos), orgaosAntes);
        QCOMPARE(linhas(modelo(), SqlOrgaos), modeloAntes);
        QCOMPARE(linhas(banco(QStringLiteral("PMTESTE")), SqlTabOrgaos), catalogoAntes);
        QVERIFY(!QFileInfo::exists(ListaOrgaos::CaminhoDiarioCarga()));
    }

    void arquivoAusente()
    {
        LerXML(m_programa->caminho(QStringLiteral("nao_existe.xml")));
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral("Arquivo de atualização dos órgãos não encontrado.")});
        QCOMPARE(m_msg->ultima().icone, Icone::Exclamacao);
    }

    void enderecosDasConfiguracoes()
    {
        QVERIFY(ListaOrgaos::EnderecoSite().isEmpty());
        // No scheme is given, so https is assumed, and the final slash must not be doubled when
        // the path is added. The download address below has no slash and must come out with one.
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                       QStringLiteral("www.tribunal.example/"));
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"),
                                       QStringLiteral("download.tribunal.example"));
        QCOMPARE(ListaOrgaos::EnderecoSite().toString(),
                 QStringLiteral("https://www.tribunal.example/as/VADU/OrgaosVADU.txt"));
        QCOMPARE(ListaOrgaos::EnderecoDownload().toString(),
                 QStringLiteral("https://download.tribunal.example/as/VADU/OrgaosVADU.XML"));

        // Plain http only to this machine: anywhere else the address is refused.
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                       QStringLiteral("http://www.tribunal.example"));
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"),
                                       QStringLiteral("ftp://download.tribunal.example"));
        QVERIFY(ListaOrgaos::EnderecoSite().isEmpty());
        QVERIFY(ListaOrgaos::EnderecoDownload().isEmpty());
        // Starts with content so that the check below can tell a cleared buffer from an untouched
        // one. BaixaArquivo refuses the address itself, even when it didn't come from the
        // settings.
        QByteArray conteudo = "x";
        QVERIFY(!ListaOrgaos::BaixaArquivo(
            QUrl(QStringLiteral("http://www.tribunal.example/as/VADU/OrgaosVADU.txt")), conteudo));
        QVERIFY(conteudo.isEmpty());
        // The loopback address may use plain http, which lets the tests use a local server. The
        // port is kept.
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                       QStringLiteral("http://127.0.0.1:8080/"));
        QCOMPARE(ListaOrgaos::EnderecoSite().toString(),
                 QStringLiteral("http://127.0.0.1:8080/as/VADU/OrgaosVADU.txt"));
    }

    void atualizaSemRedeNaoPergunta()
    {
        preparaTresOrgaos();
        const QByteArray antes = le(m_programa->caminho(QStringLiteral("OrgaosVADU.xml")));
        const QStringList orgaosAntes = linhas(Estado().BancoData, SqlOrgaos);
        ServidorHttp servidor; // knows no path: both sources answer 404
        const QString base = servidor.base().toString();
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"), base);
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"), base);
        AtualizaOrgao(QString());
        // The site is asked first and the download area second, once each.
        QCOMPARE(servidor.pedidos,
                 (QStringList{ListaOrgaos::CaminhoSite, ListaOrgaos::CaminhoDownload}));
        // Each source says why it failed: here, the server's answer.
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral("Não foi possível atualizar cadastro.\r\r"
                                            "- Site do Tribunal (%1): o servidor respondeu com "
                                            "o código 404.\r"
                                            "- Área de download (%2): o servidor respondeu com "
                                            "o código 404.")
                                 .arg(ListaOrgaos::EnderecoSite().toString(),
                                      ListaOrgaos::EnderecoDownload().toString())});
        QCOMPARE(m_msg->ultima().icone, Icone::Exclamacao);
        // A failed download leaves the previous list file byte for byte as it was.
        QCOMPARE(le(m_programa->caminho(QStringLiteral("OrgaosVADU.xml"))), antes);
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos), orgaosAntes);

        // No address set up at all: nothing is asked of the network.
        m_msg->limpa();
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"), QString());
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"), QString());
        AtualizaOrgao(QStringLiteral("frmOrgaos"));
        // Still the two requests from the first part: with empty settings, no new one was made.
        // The message names the setting to fill in, as there is no address to show.
        QCOMPARE(servidor.pedidos.size(), 2);
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral(
                     "Não foi possível atualizar cadastro.\r\r"
                     "- Site do Tribunal (\"Tribunal/Site\" no arquivo vadu.ini): o endereço não "
                     "está configurado.\r"
                     "- Área de download (\"Tribunal/AreaDownload\" no arquivo vadu.ini): o "
                     "endereço não está configurado.")});

        // A server that does not answer at all: no connection.
        m_msg->limpa();
        // The system picks a free port, and the listener closes at the end of the block. Nothing
        // listens there afterwards, so the connection is refused instead of answered with an HTTP
        // code.
        quint16 porta = 0;
        {
            QTcpServer livre;
            QVERIFY(livre.listen(QHostAddress::LocalHost));
            porta = livre.serverPort();
        }
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                       QStringLiteral("http://127.0.0.1:%1").arg(porta));
        AtualizaOrgao(QStringLiteral("frmOrgaos"));
        QCOMPARE(m_msg->caixas.size(), 1);
        const QStringList partes = m_msg->ultima().texto.split(QLatin1Char('\r'));
        // The text is a heading, two line breaks and one line for each source. Splitting it gives
        // the heading, an empty part, the site and the download area, so the site is at index 2.
        QCOMPARE(partes.size(), 4);
        QVERIFY2(partes[2].contains(QStringLiteral("): sem conexão com o servidor (")),
                 qPrintable(partes[2]));
    }

    void atualizaComPrimeiraFonteERespostaNao()
    {
        preparaTresOrgaos();
        const QStringList orgaosAntes = linhas(Estado().BancoData, SqlOrgaos);
        ServidorHttp servidor;
        servidor.define(ListaOrgaos::CaminhoSite, 200, ListaNova);
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"), servidor.base().toString());
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"),
                                       servidor.base().toString());
        // The answer must be set before the call, because the question is asked and answered
        // inside AtualizaOrgao.
        m_msg->responde(Resposta::Nao);
        AtualizaOrgao(QString());
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral("Deseja Atualizar a relação de Órgãos?(Sim/Não)")});
        QCOMPARE(m_msg->ultima().botoes, Botoes::SimNao);
        QCOMPARE(m_msg->ultima().icone, Icone::Pergunta);
        // The downloaded file stays; the tables do not change.
        QCOMPARE(le(m_programa->caminho(QStringLiteral("OrgaosVADU.xml"))), ListaNova);
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos), orgaosAntes);

        m_msg->limpa();
        m_msg->responde(Resposta::Sim);
        AtualizaOrgao(QString());
        QCOMPARE(m_msg->textos(),
                 (QStringList{QStringLiteral("Deseja Atualizar a relação de Órgãos?(Sim/Não)"),
                              QStringLiteral("Atualização Realizada com Sucesso!")}));
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos).size(), 2);
    }

    void atualizaDaCriacaoUsaSegundaFonteSemPerguntar()
    {
        preparaTresOrgaos();
        ServidorHttp servidor;
        servidor.define(ListaOrgaos::CaminhoSite, 200, ListaNova);
        // The two sources hold different lists, so what ends up in the file and the tables tells
        // which source was used: here, the download area.
        const QByteArray segunda = lista(orgao("GOVNOVO", "G101", "Governo Novo", "E", "F"));
        servidor.define(ListaOrgaos::CaminhoDownload, 200, segunda);
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"), servidor.base().toString());
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"),
                                       servidor.base().toString());
        // The creation's refresh says nothing on success: the creation's own boxes follow.
        AtualizaOrgao(QStringLiteral("frmOrgaos"));
        QCOMPARE(m_msg->textos(), QStringList());
        QCOMPARE(le(m_programa->caminho(QStringLiteral("OrgaosVADU.xml"))), segunda);
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos),
                 QStringList{QStringLiteral("GOVNOVO|G101|Governo Novo")});
        QCOMPARE(linhas(banco(QStringLiteral("CMTESTE")), SqlTabOrgaos),
                 QStringList{QStringLiteral("G101|Governo Novo|E|F")});
    }

    // The bodies lookup shows the new list by the time the success box is shown.
    void consultaMostraListaNova()
    {
        preparaTresOrgaos();
        ServidorHttp servidor;
        servidor.define(ListaOrgaos::CaminhoSite, 200, ListaNova);
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"), servidor.base().toString());
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"),
                                       servidor.base().toString());
        frmLocalizaOrgaos l;
        l.show();
        Grade* g = l.findChild<Grade*>(QStringLiteral("GridOrgaos"));
        // The number of rows before the update, which the last check needs in order to show that
        // the grid really changed.
        const int antes = g->quantidadeLinhas();
        QStringList naCaixa;
        m_msg->responde(Resposta::Sim);
        // Reads the grid at the moment the success box appears, not after the click returns, when
        // a late refresh would go unnoticed. Grid rows count from 1, and column 2 holds the code.
        m_msg->aoMostrar([&](const Caixa& c) {
            if (c.texto == QStringLiteral("Atualização Realizada com Sucesso!"))
                for (int i = 1; i <= g->quantidadeLinhas(); ++i)
                    naCaixa << g->texto(i, 2);
        });
        QTest::mouseClick(l.findChild<QPushButton*>(QStringLiteral("cmdAtualizar")),
                          Qt::LeftButton);
        QCOMPARE(m_msg->textos(),
                 (QStringList{QStringLiteral("Deseja Atualizar a relação de Órgãos?(Sim/Não)"),
                              QStringLiteral("Atualização Realizada com Sucesso!")}));
        // The grid is sorted by code, so CMNOVA comes before PMNOVA, the reverse of the file.
        QCOMPARE(naCaixa, linhas(Estado().BancoData,
                                 QStringLiteral("SELECT codigo FROM Orgaos ORDER BY codigo")));
        QCOMPARE(naCaixa.size(), 2);
        QVERIFY(antes != 2);
    }

    void atualizaRecusaDownloadHostil()
    {
        preparaTresOrgaos();
        const QByteArray antes = le(m_programa->caminho(QStringLiteral("OrgaosVADU.xml")));
        const QStringList orgaosAntes = linhas(Estado().BancoData, SqlOrgaos);
        ServidorHttp servidor;
        // Only the download area is set up, so the refused list is the only one on offer and no
        // other source can take its place.
        servidor.define(ListaOrgaos::CaminhoDownload, 200,
                        lista(orgao("../PMNATAL", "P001", "Hostil")));
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"),
                                       servidor.base().toString());
        AtualizaOrgao(QString());
        QCOMPARE(m_msg->caixas.size(), 1);
        QVERIFY2(m_msg->ultima().texto.startsWith(QStringLiteral(
                     "O código de órgão \"../PMNATAL\" não é um nome de pasta válido")),
                 qPrintable(m_msg->ultima().texto));
        // The list is checked before it replaces the file on disk, so a refused download changes
        // neither the file nor the tables, and no question is asked.
        QCOMPARE(le(m_programa->caminho(QStringLiteral("OrgaosVADU.xml"))), antes);
        QCOMPARE(linhas(Estado().BancoData, SqlOrgaos), orgaosAntes);
    }

    void consultaOrgaosFiltraPorSigla()
    {
        // Collects the second column of the query, the code, as columns count from 0. It takes the
        // query by value because reading moves it forward.
        const auto codigos = [](Consulta c) {
            QStringList r;
            for (; !c.eof(); c.proximo())
                r << c.texto(1);
            return r;
        };
        const Banco& d = Estado().BancoData;
        QCOMPARE(
            codigos(ListaOrgaos::ConsultaOrgaos(d)),
            (QStringList{"CMJARDIMSERIDO", "CMNATAL", "GOVERNO", "PMJARDIMSERIDO", "PMNATAL"}));
        // "Sigla:" looks inside the "Sigla LRF" column, never the body's code.
        QCOMPARE(codigos(ListaOrgaos::ConsultaOrgaos(d, QStringLiteral("p001"))),
                 QStringList{"PMNATAL"});
        // Two codes contain NATAL but no sigla does, so the result is empty. The search above
        // finds P001 from "p001", so case doesn't matter.
        QCOMPARE(codigos(ListaOrgaos::ConsultaOrgaos(d, QStringLiteral("natal"))), QStringList{});
        // An empty sigla sets no filter, so the name alone decides here. It matches part of the
        // name, again without regard to case.
        QCOMPARE(codigos(ListaOrgaos::ConsultaOrgaos(d, {}, QStringLiteral("seridó"))),
                 (QStringList{"CMJARDIMSERIDO", "PMJARDIMSERIDO"}));
    }

    void relatorioHTML()
    {
        // The name holds markup, an ampersand and an accented letter, so the page shows whether
        // each is escaped. It is the sixth body and must be numbered 6.
        Estado().BancoData.executa(QStringLiteral("INSERT INTO Orgaos (codigo, sigla_lrf, nome) "
                                                  "VALUES ('PMX', 'P009', '<b>Órgão & Cia</b>')"));
        const QString caminho = ListaOrgaos::GravaRelatorioHTML(Estado().BancoData);
        QCOMPARE(caminho, m_programa->caminho(
                              QStringLiteral("RelatoriosGerados/RelatorioCodigoOrgaos.htm")));
        const QString pagina = QString::fromUtf8(le(caminho));
        QVERIFY(pagina.contains(
            QStringLiteral("<caption><h3 style=\"font-variant: small-caps;\">C&oacute;digo de "
                           "Importa&ccedil;&atilde;o "
                           "de &Oacute;rg&atilde;os</h3></caption>\r\n")));
        QVERIFY(pagina.contains(QStringLiteral(
            "<th style=\"text-align: left;\">C&oacute;digo do &Oacute;rg&atilde;o</th>")));
        // Row 1 is PMNATAL although CMJARDIMSERIDO comes first by code, so the report doesn't
        // follow the order of ConsultaOrgaos.
        QVERIFY(pagina.contains(
            QStringLiteral("<tr>\r\n<td>1</td>\r\n<td>P001</td>\r\n<td>PMNATAL</td>\r\n"
                           "<td>Prefeitura Municipal de Natal</td>\r\n</tr>")));
        QVERIFY(pagina.contains(
            QStringLiteral("<td>6</td>\r\n<td>P009</td>\r\n<td>PMX</td>\r\n"
                           "<td>&lt;b&gt;&Oacute;rg&atilde;o &amp; Cia&lt;/b&gt;</td>")));
        // The cell for an empty table must not appear when there are rows. The search uses the
        // class and the attribute together, so the bare word elsewhere on the page wouldn't match.
        QVERIFY(!pagina.contains(QStringLiteral("vazio\" colspan")));

        Estado().BancoData.executa(QStringLiteral("DELETE FROM Orgaos"));
        const QString vazia =
            QString::fromUtf8(le(ListaOrgaos::GravaRelatorioHTML(Estado().BancoData)));
        QVERIFY(
            vazia.contains(QStringLiteral("<td class=\"vazio\" colspan=\"19\">N&atilde;o h&aacute; "
                                          "registros dispon&iacute;veis</td>")));
        // With no rows the page must still close its table and body, so it stays a complete
        // document.
        QVERIFY(vazia.endsWith(QStringLiteral("</tbody>\r\n</table>\r\n</body></html>\r\n")));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included in that same file, after
// the class. Without the include below, the program would not link.
VADU_TESTE_JANELAS(TesteListaOrgaos)
#include "tst_listaorgaos.moc"
