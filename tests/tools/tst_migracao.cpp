/*
 * Checks the move of bodies from a previous installation into the current one, from reading the
 * old list to the wizard step that builds, fills and registers a body. Most scenarios start with
 * Monta, whose result gives the old side (lista, bancoAnterior) and the new side (atual,
 * bancoNovo). They then edit, damage or convert the old files, run ImportaPassoAssistente and
 * compare the OrgaosCad rows, the folders, the recorded messages and Estado(). Edits made through
 * Banco come before emJet, so that the converted files carry them. Hooks and migration state are
 * process-wide and are reset after each test.
 */
#include "support/CenarioMigracao.h"
#include "support/Executor.h"

#include "platform/Arquivos.h"
#include "platform/Encerramento.h"
#include "shell/MontagemOrgao.h"
#include "support/MensagensGravadas.h"
#include "tools/Migracao.h"
#include "tools/ui/frmAssistentePag3.h"

#include <QDate>
#include <QFileInfo>
#include <QtTest>

using namespace Cenario;

namespace {

// Takes a snapshot of the registrations as code=folder, in rowid order. New rows normally come
// last in that order, so a test can expect the list taken before plus the entries it added, and a
// failed import must give back the same list.
QStringList orgaosCad()
{
    QStringList r;
    Consulta c = Estado().BancoData.consulta(
        QStringLiteral("SELECT Codigo_Lrf, Pasta_Dados FROM OrgaosCad ORDER BY rowid"));
    for (; !c.eof(); c.proximo())
        r << c.texto(0) + QLatin1Char('=') + c.texto(1);
    return r;
}

// Looks for a fragment in any of the recorded texts, so a test need not know the whole message.
// With no message recorded the answer is false.
bool contemTexto(const QStringList& textos, const QString& trecho)
{
    for (const QString& t : textos)
        if (t.contains(trecho)) return true;
    return false;
}

} // namespace

// Tests that need an installation build their own, so none relies on files left by another. What
// they do share is process-wide: Estado(), the end-of-program handler, the migration hooks and the
// migration state.
class TstMigracao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // A request to end the program becomes an exception carrying the exit code. Qt Test then
        // reports it in the running test, instead of the whole test process ending.
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
    }
    void cleanup()
    {
        InstalaEncerramento({});
        // Qt Test runs cleanup after a failed test too. That matters for
        // atualizadorDepoisDoCadastro, whose hook captures local variables by reference and must
        // not be called once that test has returned.
        Migracao::RestauraGanchos();
        Migracao::ReiniciaMigracao();
    }

    void listaAnteriorJuntaCadastroEOrgaos_data() { EscritorJet::FormatosDoAnterior(); }
    void listaAnteriorJuntaCadastroEOrgaos()
    {
        QFETCH(bool, jet);
        // The argument tells whether the current installation has a body open, as the rows of
        // migraDoisOrgaos name it: false for a first start, true for the utilities menu.
        auto i = Monta(false);
        // A registered body that the previous list no longer publishes is not offered.
        {
            Banco lista = Banco::abre(i->lista);
            lista.executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) "
                                         "VALUES ('X999', 'PMSUMIDO')"));
        }
        // The conversion comes after the insert above, so X999 is in the list in both formats and
        // the same result is expected from each.
        if (jet) i->emJet();
        MatrizGrid m;
        Migracao::CarregaOrgaosAnteriores(Migracao::AbreListaAnterior(i->lista), m);
        // Rows of bodies are numbered from 1, so ultimaLinha is also their count: P and C are
        // there, X999 is not.
        QCOMPARE(m.ultimaLinha(), 2);
        using Migracao::ColOrgao;
        QCOMPARE(m.texto(int(ColOrgao::Codigo), 1), P);
        QCOMPARE(m.texto(int(ColOrgao::Nome), 1), NomeP);
        QCOMPARE(m.texto(int(ColOrgao::Pasta), 1), PastaP);
        QCOMPARE(m.texto(int(ColOrgao::Codigo), 2), C);
        // The mark has to be a real false and not an empty value, as the two are different when
        // compared as QVariant.
        QCOMPARE(m.valor(int(ColOrgao::Marca), 2), QVariant(false));
    }

    void listaAusenteNaoCriaArquivo()
    {
        ProgramaTeste p;
        const QString caminho = p.caminho(QStringLiteral("nada/data.mdb"));
        QVERIFY_THROWS_EXCEPTION(Erro, Migracao::AbreListaAnterior(caminho));
        // SQLite's default open mode creates a file that is missing, so the exception alone would
        // not show that the disk was left untouched.
        QVERIFY(!QFileInfo::exists(caminho));
        // A file that is no database of bodies: reading the list fails.
        QFile f(p.caminho(QStringLiteral("lixo.mdb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("isto nao e um banco de dados de verdade, nem de longe....");
        f.close();
        MatrizGrid m;
        // Opening and reading stand in one expression because SQLite looks at the file header only
        // on first access: garbage may open without complaint and fail at the first query. Any
        // standard exception is accepted, from either step.
        QVERIFY_THROWS_EXCEPTION(std::exception, Migracao::CarregaOrgaosAnteriores(
                                                     Migracao::AbreListaAnterior(f.fileName()), m));
        QCOMPARE(m.ultimaLinha(), 0);
    }

    void escolhidosSoMarcados()
    {
        MatrizGrid m(5, 4);
        using Migracao::ColOrgao;
        // The third mark is an empty value and counts as not marked, so only rows 1 and 4 are
        // chosen.
        const QVariant marcas[] = {true, false, QVariant(), true};
        for (int l = 1; l <= 4; ++l) {
            m.define(int(ColOrgao::Marca), l, marcas[l - 1]);
            m.define(int(ColOrgao::Codigo), l, QStringLiteral("C%1").arg(l));
            m.define(int(ColOrgao::Nome), l, QStringLiteral("Nome %1").arg(l));
            m.define(int(ColOrgao::Pasta), l, QStringLiteral("PASTA%1").arg(l));
        }
        const MatrizGrid e = Migracao::OrgaosEscolhidos(m);
        // The chosen rows are packed together: source row 4 becomes row 2 of the result, which is
        // why "Nome 4" and "PASTA4" are looked for there.
        QCOMPARE(e.ultimaLinha(), 2);
        using Migracao::ColEscolhido;
        QCOMPARE(e.texto(int(ColEscolhido::Codigo), 1), QStringLiteral("C1"));
        QCOMPARE(e.texto(int(ColEscolhido::Nome), 2), QStringLiteral("Nome 4"));
        QCOMPARE(e.texto(int(ColEscolhido::Pasta), 2), QStringLiteral("PASTA4"));
    }

    void pastaValida_data()
    {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<bool>("valida");
        QTest::newRow("simples") << "PMNATAL" << true;
        // Blanks around the name are accepted here, and Caminhos drops them when it builds the
        // paths, as caminhosDoOrgao checks with the same name.
        QTest::newRow("brancos em volta") << " PMNATAL " << true;
        QTest::newRow("com espaço") << "PM NATAL" << false;
        QTest::newRow("com ponto") << "PM.NATAL" << false;
        // The folder data of the installation holds the template files copied into each new body,
        // so a body may not take that name.
        QTest::newRow("pasta modelo") << "data" << false;
        QTest::newRow("pasta de scripts") << "ScriptSQL" << false;
        // This character and the mark in the next row are invisible. A folder carrying one would
        // look like PMNATAL on screen and yet be a different folder.
        QTest::newRow("espaço de largura zero") << QStringLiteral("PM\u200BNATAL") << false;
        QTest::newRow("marca da direita para a esquerda")
            << QStringLiteral("\u200FPMNATAL") << false;
        // Common file systems limit a single name to 255 characters or bytes, so 300 could not be
        // created.
        QTest::newRow("longa demais") << QString(300, QLatin1Char('P')) << false;
        QTest::newRow("vazia") << "  " << false;
        // From here on the names are path pieces, which joined to the installation folder could
        // lead out of it. The backslash and the drive form have that meaning on Windows, but the
        // rows expect them to be refused on every platform.
        QTest::newRow("sobe") << ".." << false;
        QTest::newRow("caminho") << "../fora" << false;
        QTest::newRow("barra invertida") << "a\\b" << false;
        QTest::newRow("unidade") << "C:" << false;
    }
    void pastaValida()
    {
        QFETCH(QString, pasta);
        QFETCH(bool, valida);
        QCOMPARE(Migracao::PastaValida(pasta), valida);
    }

    // The previous folder is where the chosen list is, whatever its file name.
    void caminhosDoOrgao()
    {
        ProgramaTeste p;
        // The old paths come from the directory of the list file and the new ones from the
        // program's folder. The blanks around " PMNATAL " vanish on both sides, giving /velho/VADU
        // 2015/PMNATAL on the old one.
        const auto c = Migracao::Caminhos(QStringLiteral("/velho/VADU 2015/lista.mdb"),
                                          QStringLiteral(" PMNATAL "));
        QCOMPARE(c.pastaAnterior, QStringLiteral("/velho/VADU 2015"));
        QCOMPARE(c.bancoAnterior, QStringLiteral("/velho/VADU 2015/PMNATAL/") + NomeBancoPadrao);
        QCOMPARE(c.pastaNova, p.caminho(QStringLiteral("PMNATAL")));
        QCOMPARE(c.bancoNovo, p.caminho(QStringLiteral("PMNATAL/")) + NomeBancoPadrao);
        // A period is written as the year and a two-digit bimester, so the last of 2015, 201506,
        // is followed directly by 201601.
        QCOMPARE(Migracao::PrimeiroBimestre(), QStringLiteral("201601"));
        QCOMPARE(Migracao::BimestreFinalAnterior(), QStringLiteral("201506"));
        QCOMPARE(Migracao::RevisaoMigracao(), QStringLiteral("52.0"));
    }

    void listaPadraoDaConfiguracao()
    {
        ProgramaTeste p;
        // The setting gives only the folder; the default list is the file data.mdb inside it.
        p.defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                             QStringLiteral("/opt/VADU 2015"));
        QCOMPARE(Migracao::ListaAnteriorPadrao(), QStringLiteral("/opt/VADU 2015/data.mdb"));
    }

    // Both bodies land: registered, built from the scripts, settings and persons
    // copied, first bimester open, last year's data carried, no work tables.
    void migraDoisOrgaos_data()
    {
        QTest::addColumn<bool>("comOrgaoAberto");
        QTest::addColumn<bool>("jet");
        QTest::newRow("primeiro inicio") << false << false;
        QTest::newRow("menu de utilitarios") << true << false;
        QTest::newRow("jet, primeiro inicio") << false << true;
        QTest::newRow("jet, menu de utilitarios") << true << true;
    }
    void migraDoisOrgaos()
    {
        QFETCH(bool, comOrgaoAberto);
        QFETCH(bool, jet);
        auto i = Monta(comOrgaoAberto);
        if (jet) i->emJet();
        // Taken after Monta, so that registrations belonging to the scenario itself are not
        // counted as made by the import.
        const QStringList antes = orgaosCad();
        MensagensGravadas caixas;

        QVERIFY(ImportaPassoAssistente(P, PastaP, i->lista));
        QVERIFY(Estado().NovoOrgaoCriado);
        // The folder of the body just created is still remembered after the step returns, so this
        // state passes from one step to the next and, without a reset, from one test to the next.
        QCOMPARE(Migracao::OrgaoEmCriacao(), PastaP);
        QVERIFY(ImportaPassoAssistente(C, PastaC, i->lista));
        QVERIFY2(caixas.caixas.isEmpty(), qPrintable(caixas.textos().join(QLatin1Char('|'))));
        const QStringList esperado =
            antes + QStringList{P + QStringLiteral("=") + PastaP, C + QStringLiteral("=") + PastaC};
        QCOMPARE(orgaosCad(), esperado);

        for (const QString& pasta : {PastaP, PastaC}) {
            // The expected values carry the body's own code, such as CGC- followed by it, so data
            // of one body landing in the other's database would be noticed.
            const QString codigo = pasta == PastaP ? P : C;
            // The template files came along.
            for (const QString& f :
                 Arquivos::ArquivosDaPasta(i->atual->caminho(QStringLiteral("data"))))
                QVERIFY2(QFileInfo::exists(
                             i->atual->caminho(pasta + QLatin1Char('/') + QFileInfo(f).fileName())),
                         qPrintable(f));
            Banco b = Banco::abre(i->bancoNovo(pasta));
            Consulta k = b.consulta(QStringLiteral("SELECT * FROM tabChave"));
            QCOMPARE(k.quantidade(), 1);
            QCOMPARE(k.texto(QStringLiteral("Codigo_tabOrgaos")), codigo);
            QCOMPARE(k.texto(QStringLiteral("CGC")), QStringLiteral("CGC-") + codigo);
            QCOMPARE(k.texto(QStringLiteral("Logradouro")), QStringLiteral("Rua das Flores"));
            QCOMPARE(k.texto(QStringLiteral("Complemento")), QStringLiteral("Sala 2"));
            QCOMPARE(k.texto(QStringLiteral("Cidade")), QStringLiteral("Natal"));
            QCOMPARE(k.texto(QStringLiteral("UF")), QStringLiteral("RN"));
            QCOMPARE(k.texto(QStringLiteral("Email")), codigo.toLower() + QStringLiteral("@rn.br"));
            QCOMPARE(k.texto(QStringLiteral("Telefone")), QStringLiteral("8433330000"));
            QCOMPARE(k.texto(QStringLiteral("VersaoAtualAplicativo")), QStringLiteral("0"));
            // This is the value of RevisaoMigracao, checked in caminhosDoOrgao.
            QCOMPARE(k.texto(QStringLiteral("RevisaoAtual")), QStringLiteral("52.0"));
            // Only the twelve settings columns travel.
            QVERIFY(k.nulo(QStringLiteral("backup")));

            for (const char* t : {"tabResponsavelContabilidade", "tabResponsavelInformacao",
                                  "tabResponsavelPreenchimento"}) {
                Consulta r = b.consulta(QStringLiteral("SELECT BimReferencia, CPF, Nome FROM ") +
                                        QString::fromLatin1(t));
                // One person arrives in each of the three tables, dated with the first bimester.
                // The previous database of P has three rows in tabResponsavelInformacao, as
                // counted further down, so the rows are not copied one for one.
                QCOMPARE(r.quantidade(), 1);
                QCOMPARE(r.texto(0), QStringLiteral("201601"));
                QCOMPARE(r.texto(1), QStringLiteral("22222222222"));
                QCOMPARE(r.texto(2), QStringLiteral("Atual ") + codigo);
            }
            Consulta m = b.consulta(QStringLiteral("SELECT * FROM tabControleMovimento"));
            QCOMPARE(m.quantidade(), 1);
            QCOMPARE(m.texto(QStringLiteral("BimReferencia")), QStringLiteral("201601"));
            QCOMPARE(m.texto(QStringLiteral("Situacao")), QStringLiteral("ABERTO"));
            QCOMPARE(DataDoBanco(m.valor(QStringLiteral("DataAbertura"))).date(),
                     QDate::currentDate());

            // Last year's registers carried over.
            QCOMPARE(b.escalar(QStringLiteral("SELECT NumeroProcesso FROM tabAnexo25Movimento "
                                              "WHERE idMovimento = 7")),
                     QVariant(QStringLiteral("SUP-") + codigo));
            QCOMPARE(b.escalar(QStringLiteral("SELECT processoOrigem FROM tabAnexo28Aquisicao")),
                     QVariant(QStringLiteral("AQ-") + codigo));
            QVERIFY(!b.existeTabela(QStringLiteral("Anexo13Contratos2015")));
            QVERIFY(!b.existeTabela(QStringLiteral("Anexo13Aditivos2015")));
        }
        // The previous installation is only read.
        QCOMPARE(conta(Banco::abreLeitura(i->bancoAnterior(PastaP)),
                       QStringLiteral("SELECT count(*) FROM tabResponsavelInformacao")),
                 qint64(3));

        if (comOrgaoAberto) {
            QVERIFY(Estado().BancoOrgao.aberto());
            // Both paths are made canonical so that two spellings of the same file compare equal.
            // The body open before the import, GOVERNO, must be the one open after it, not the
            // last one imported.
            QCOMPARE(QFileInfo(Estado().BancoOrgao.caminho()).canonicalFilePath(),
                     QFileInfo(i->bancoNovo(QStringLiteral("GOVERNO"))).canonicalFilePath());
            // The body that was open has no settings row, so a row here would mean that an
            // imported body's settings were written into the wrong database.
            QCOMPARE(conta(Estado().BancoOrgao, QStringLiteral("SELECT count(*) FROM tabChave")),
                     qint64(0));
        } else {
            // On a first start the import leaves no body open, although it has just built two.
            QVERIFY(!Estado().BancoOrgao.aberto());
        }
    }

    // A body that fails is "Error" and leaves nothing behind; the next still lands.
    void orgaoComFalhaNaoDeixaNada_data()
    {
        // The text of this column is read by the test as instructions. The prefix "jet" asks for a
        // conversion and the ending picks the table to drop: "jet semChave" drops tabChave and
        // then converts. An ending not known there falls to the last branch and drops
        // tabAnexo13ItensMovimento, so a new kind of defect needs its own branch.
        QTest::addColumn<QString>("defeito");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem tabela de configuracao") << "semChave"
                                                    << "Erro Importando Dados";
        QTest::newRow("arquivo corrompido") << "corrompido"
                                            << "Erro Importando Dados";
        QTest::newRow("sem pessoas responsaveis") << "semResponsaveis"
                                                  << "Erro Importando Dados";
        QTest::newRow("transporte dos anexos falha") << "semAnexo13"
                                                     << "Erro Importando Dados dos Anexos";
        QTest::newRow("jet sem tabela de configuracao") << "jet semChave"
                                                        << "Erro Importando Dados";
        QTest::newRow("jet sem pessoas responsaveis")
            << "jet semResponsaveis"
            << "Tabela tabResponsavelInformacao não encontrada.";
        QTest::newRow("jet danificado") << "jet danificado"
                                        << "está danificado e não pode ser lido";
    }
    void orgaoComFalhaNaoDeixaNada()
    {
        QFETCH(QString, defeito);
        QFETCH(QString, mensagem);
        auto i = Monta(true);
        {
            const QString arquivo = i->bancoAnterior(PastaP);
            if (defeito == QLatin1String("corrompido")) {
                QFile f(arquivo);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // The file keeps its name but holds no SQLite header, so it exists and still
                // cannot be read as a database.
                f.write(QByteArray(4096, 'x'));
            } else if (defeito != QLatin1String("jet danificado")) {
                // The damaged Jet case is left out of the table drops: its old database stays
                // whole until it has been converted, and only then is the file cut.
                Banco b = Banco::abre(arquivo);
                if (defeito.endsWith(QLatin1String("semChave")))
                    b.executa(QStringLiteral("DROP TABLE tabChave"));
                else if (defeito.endsWith(QLatin1String("semResponsaveis")))
                    b.executa(QStringLiteral("DROP TABLE tabResponsavelInformacao"));
                else
                    b.executa(QStringLiteral("DROP TABLE tabAnexo13ItensMovimento"));
            }
            if (defeito.startsWith(QLatin1String("jet"))) i->emJet();
            if (defeito == QLatin1String("jet danificado")) {
                QFile f(arquivo);
                // Cutting 4095 bytes from a file made of whole 4096-byte pages leaves a single
                // byte of its last page. The start of the file stays as it was, so it can still be
                // recognised as Jet and reported as damaged.
                QVERIFY(f.resize(f.size() - 4095));
            }
        }
        const QStringList antes = orgaosCad();
        MensagensGravadas caixas;

        QVERIFY(!ImportaPassoAssistente(P, PastaP, i->lista));
        QVERIFY(contemTexto(caixas.textos(), mensagem));
        // The folder has to be gone as well as the registration, or a later attempt could take
        // what is left for a body already set up.
        QVERIFY(!QFileInfo::exists(i->atual->caminho(PastaP)));
        QCOMPARE(orgaosCad(), antes);
        // Monta opened a body, and a failed step must open it again just as a successful one does.
        QVERIFY(Estado().BancoOrgao.aberto());

        // The messages of the failed body are dropped, so that the check below sees only those of
        // the second one.
        caixas.limpa();
        QVERIFY(ImportaPassoAssistente(C, PastaC, i->lista));
        QVERIFY2(caixas.caixas.isEmpty(), qPrintable(caixas.textos().join(QLatin1Char('|'))));
        const QStringList esperado = antes + QStringList{C + QStringLiteral("=") + PastaC};
        QCOMPARE(orgaosCad(), esperado);
        QCOMPARE(conta(Banco::abre(i->bancoNovo(PastaC)),
                       QStringLiteral("SELECT count(*) FROM tabChave")),
                 qint64(1));
    }

    // The updater starts (and the bodies list is refreshed) once the step is over:
    // the body is listed, its folder in place and whole, nothing being built.
    void atualizadorDepoisDoCadastro()
    {
        auto i = Monta(false);
        QStringList vistos;
        // The hook notes what is true at the moment it is called, in four texts: the
        // registrations, the state of the new database, and whether the build folder and the
        // pending mark exist. Checking after the step returns would not show that all this was
        // settled before the updater started.
        Migracao::GanchosMigracao().conclui = [&] {
            vistos << orgaosCad().join(QLatin1Char(','))
                   << QString::number(int(MontagemOrgao::SituacaoDoBanco(i->bancoNovo(PastaP))))
                   << QString::number(QFileInfo::exists(MontagemOrgao::PastaMontagem(PastaP)))
                   << QString::number(QFileInfo::exists(i->atual->caminho(
                          PastaP + QLatin1Char('/') + MontagemOrgao::ArquivoPendente)));
        };
        QVERIFY(ImportaPassoAssistente(P, PastaP, i->lista));
        // Each call adds four texts, so this comparison also shows that the hook ran exactly once;
        // a second call would give eight.
        QCOMPARE(vistos, (QStringList{P + QStringLiteral("=") + PastaP,
                                      QString::number(int(MontagemOrgao::Situacao::Inteiro)),
                                      QStringLiteral("0"), QStringLiteral("0")}));
        // A body already set up here is completed where it is: no updater is started.
        vistos.clear();
        QVERIFY(ImportaPassoAssistente(P, PastaP, i->lista));
        QVERIFY(vistos.isEmpty());
    }

    void bancoAnteriorAusenteSemMensagem()
    {
        auto i = Monta(false);
        QVERIFY(QFile::remove(i->bancoAnterior(PastaC)));
        const QStringList antes = orgaosCad();
        MensagensGravadas caixas;
        // Unlike a database that is there and cannot be read, a missing one gives false without
        // any message, so the result is the only sign the caller gets.
        QVERIFY(!ImportaPassoAssistente(C, PastaC, i->lista));
        QVERIFY(caixas.caixas.isEmpty());
        QCOMPARE(orgaosCad(), antes);
        QVERIFY(!QFileInfo::exists(i->atual->caminho(PastaC)));
        QVERIFY(!Estado().NovoOrgaoCriado);
    }

    // A body already set up here: registered once again, last year's data brought
    // into its database; its settings, persons and periods stay as they are.
    void pastaJaExistente()
    {
        auto i = Monta(false);
        // Monta(false) stands for a first start, so the flag is turned off by hand to agree with
        // the body created next.
        Estado().SemOrgaos = false;
        i->atual->criaOrgao(P, PastaP);
        Banco& atual = Estado().BancoOrgao;
        // This value differs from the one the previous database holds, which ends in the body's
        // code, so settings copied over it would be seen below.
        atual.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC) VALUES (?, ?)"),
                      {P, QStringLiteral("CGC-AQUI")});
        // The period is later than 201601. If the step opened the first bimester as it does for a
        // new body, there would be two rows here instead of one.
        atual.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                     "VALUES ('201602', 'ABERTO')"));
        Estado().BimReferenciaAtual = QStringLiteral("201602");
        MensagensGravadas caixas;

        QVERIFY(ImportaPassoAssistente(P, PastaP, i->lista));
        QVERIFY2(caixas.caixas.isEmpty(), qPrintable(caixas.textos().join(QLatin1Char('|'))));
        QCOMPARE(conta(Estado().BancoData,
                       QStringLiteral("SELECT count(*) FROM OrgaosCad WHERE Codigo_Lrf = ?"), {P}),
                 qint64(1));
        QVERIFY(!Estado().NovoOrgaoCriado);
        // The open body was closed for the carry-over and is open again.
        QVERIFY(Estado().BancoOrgao.aberto());
        const Banco& b = Estado().BancoOrgao;
        QCOMPARE(b.escalar(QStringLiteral("SELECT CGC FROM tabChave")), QVariant("CGC-AQUI"));
        QCOMPARE(conta(b, QStringLiteral("SELECT count(*) FROM tabControleMovimento")), qint64(1));
        QCOMPARE(conta(b, QStringLiteral("SELECT count(*) FROM tabResponsavelInformacao")),
                 qint64(0));
        // The annex row has arrived while the persons table above is still empty, which tells the
        // carry-over of last year's data from the full import.
        QCOMPARE(conta(b, QStringLiteral("SELECT count(*) FROM tabAnexo25Movimento")), qint64(1));
        QVERIFY(!b.existeTabela(QStringLiteral("Anexo13Contratos2015")));
    }

    // The carry-over into a body already set up fails: its registration is as before.
    void pastaJaExistenteFalhaRestauraCadastro()
    {
        auto i = Monta(false);
        Estado().SemOrgaos = false;
        i->atual->criaOrgao(P, QStringLiteral("PMNATAL"));
        // The blank at the end makes this row differ from the one the step would write itself.
        // Comparing the lists then shows whether the old row came back exactly, not merely whether
        // some row for the body exists.
        Estado().BancoData.executa(QStringLiteral("UPDATE OrgaosCad SET Pasta_Dados = 'PMNATAL ' "
                                                  "WHERE Codigo_Lrf = ?"),
                                   {P});
        // Without this table the carry-over of the annexes fails. The rest of the previous
        // database stays in place, so the message expected is the one about the annexes.
        Banco::abre(i->bancoAnterior(PastaP))
            .executa(QStringLiteral("DROP TABLE tabAnexo13Movimento"));
        const QStringList antes = orgaosCad();
        MensagensGravadas caixas;
        QVERIFY(!ImportaPassoAssistente(P, PastaP, i->lista));
        QVERIFY(contemTexto(caixas.textos(), QStringLiteral("Erro Importando Dados dos Anexos")));
        QCOMPARE(orgaosCad(), antes);
        // An existing body is never removed.
        QVERIFY(QFileInfo::exists(i->bancoNovo(PastaP)));
        QVERIFY(Estado().BancoOrgao.aberto());
    }

    // An empty folder (a creation cut off right after making it) holds no body:
    // the body is built whole in its place and listed.
    void pastaVaziaRecebeOOrgao()
    {
        auto i = Monta(false);
        // The folder is made with no database in it. Only that sets this case apart from
        // pastaJaExistente, so the existence of the folder alone must not decide that a body is
        // set up.
        QVERIFY(QDir().mkpath(i->atual->caminho(PastaC)));
        const QStringList antes = orgaosCad();
        MensagensGravadas caixas;
        QVERIFY(ImportaPassoAssistente(C, PastaC, i->lista));
        QVERIFY2(caixas.caixas.isEmpty(), qPrintable(caixas.textos().join(QLatin1Char('|'))));
        QCOMPARE(orgaosCad(), antes + QStringList{C + QStringLiteral("=") + PastaC});
        QCOMPARE(MontagemOrgao::SituacaoDoBanco(i->bancoNovo(PastaC)),
                 MontagemOrgao::Situacao::Inteiro);
        // The flag shows that the body was treated as a new one and not completed in place, as
        // happens in pastaJaExistente.
        QVERIFY(Estado().NovoOrgaoCriado);
    }

    // A folder name read from the previous list never leads outside the folders.
    void pastaForaDaInstalacaoRecusada()
    {
        auto i = Monta(false);
        const QStringList antes = orgaosCad();
        MensagensGravadas caixas;
        QVERIFY(!ImportaPassoAssistente(P, QStringLiteral("../PMNATAL"), i->lista));
        QVERIFY(contemTexto(caixas.textos(), QStringLiteral("Erro Importando Dados")));
        QCOMPARE(orgaosCad(), antes);
        // The path is resolved from the installation folder, so what is checked is the place
        // beside it where the body would have landed.
        QVERIFY(!QFileInfo::exists(QDir(i->atual->pasta()).filePath(QStringLiteral("../PMNATAL"))));
    }

    void resumo()
    {
        // Each section is a heading followed by one line per body, marked with an asterisk, and
        // every line ends in a bare carriage return. A section without bodies is left out with its
        // heading, and two empty lists give an empty text.
        QCOMPARE(Migracao::ResumoImportacao({QStringLiteral("A"), QStringLiteral("B")},
                                            {QStringLiteral("C")}),
                 QStringLiteral("Orgãos Importados com Sucesso:\r*A\r*B\r"
                                "Orgãos Que Apresentaram Problemas Na Importação:\r*C\r"));
        QCOMPARE(Migracao::ResumoImportacao({}, {QStringLiteral("C")}),
                 QStringLiteral("Orgãos Que Apresentaram Problemas Na Importação:\r*C\r"));
        QCOMPARE(Migracao::ResumoImportacao({}, {}), QString());
    }
};

// The class with Q_OBJECT lives in this .cpp and not in a header, so the code generated by moc is
// included after it, where the class is already complete.
VADU_TESTE_NUCLEO(TstMigracao)
#include "tst_migracao.moc"
