/*
 * Follows a period from the tables to the page shown to the user. tabControleMovimento gives the
 * open period, the period with tabMenu and the data folder gives the due flags, and tabMenu with
 * tabIndice gives the optionality report. CarregaPeriodoAberto has to run before
 * CarregaAnexosBimestre, which works from the period the first one stored; abre() does that half
 * for the tests. Input goes in through FixaSessao and the tables, and results come back through
 * Estado(), the recorded message boxes and the paths in m_abertos. The database changes of a test
 * are undone when its transaction ends.
 */
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
#include "platform/Desktop.h"
#include "shell/Estado.h"
#include "shell/Periodicidade.h"
#include "shell/Periodo.h"
#include "shell/Sessao.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/PeriodoJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QFile>
#include <QtTest>
#include <memory>
#include <optional>

using Periodos = QList<QPair<QString, QVariant>>;
// The alias is needed because the macro would split the type at the comma inside QPair. The
// declaration lets Periodos be the type of a test data column.
Q_DECLARE_METATYPE(Periodos)

namespace {

// A typed null, to store NULL in a text column as distinct from an empty string.
const QVariant Nulo = QVariant(QMetaType::fromType<QString>());

Banco banco()
{
    return Estado().BancoOrgao;
}

// Deletes before it inserts, so it works whether or not the row exists, and a test can call it
// again after init() has done so.
void defineOrgao(const QString& codigo, const QVariant& tipoMenu,
                 const QString& descricao = QStringLiteral("Prefeitura de Teste"))
{
    banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = ?"), {codigo});
    banco().executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao, Esfera, TipoMenu) "
                                   "VALUES (?, ?, 'M', ?)"),
                    {codigo, descricao, tipoMenu});
}

// Replaces the whole table. The rows all get the same DataAbertura, so the choice of the open
// period cannot rest on that date.
void definePeriodos(const Periodos& periodos)
{
    banco().executa(QStringLiteral("DELETE FROM tabControleMovimento"));
    for (const auto& p : periodos)
        banco().executa(
            QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                           "DataAbertura, Situacao) VALUES (?, '2016-01-04 00:00:00', ?)"),
            {p.first, p.second});
}

// Leaves exactly one period in the table, open, and loads it into the state, where
// CarregaAnexosBimestre expects it.
void abre(const QString& bimReferencia)
{
    definePeriodos({{bimReferencia, QStringLiteral("ABERTO")}});
    CarregaPeriodoAberto();
}

// A missing row, a NULL and an empty Bimestre all come back as an empty string. A caller that must
// tell them apart has to look at the QVariant itself, as linhasDeReferencia does.
QString linhaMenu(const QString& tipo, const QString& anexo)
{
    return banco()
        .escalar(QStringLiteral("SELECT Bimestre FROM tabMenu WHERE TipoMenu = ? AND Anexo = ?"),
                 {tipo, anexo})
        .toString();
}

} // namespace

// The program, the message recorder and the opener last for the whole run, the transaction for one
// test. m_inicial is not changed after initTestCase and m_sessao is copied from it before a test,
// so a test may alter any session field without putting it back.
class TestePeriodo : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    std::optional<Transacao> m_transacao;
    // Files that the code asked the desktop to open since the last init(), in order.
    QStringList m_abertos;
    Sessao m_inicial; // the body as the fixture opened it
    Sessao m_sessao;  // the one each test starts from

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_inicial = SessaoAtual();
        m_msg = std::make_unique<MensagensGravadas>();
        // Takes the place of the desktop: it notes the path and answers true, which counts as
        // opened. It captures this, so it has to be removed before the object goes away.
        Desktop::InstalaAbridor([this](const QUrl& url) {
            m_abertos << url.toLocalFile();
            return true;
        });
    }

    void cleanupTestCase()
    {
        // An empty opener replaces the lambda that captured this.
        Desktop::InstalaAbridor({});
        m_msg.reset();
        m_programa.reset();
    }

    // Every test works on the same body and leaves it as it found it.
    void init()
    {
        // Opened first, so that the writes below belong to it and are undone with it.
        m_transacao.emplace(Estado().BancoOrgao);
        m_msg->limpa();
        m_abertos.clear();
        // P001 in PMTESTE, no period open, nothing due, no description yet.
        m_sessao = m_inicial;
        FixaSessao(m_sessao);
        defineOrgao(QStringLiteral("P001"), QStringLiteral("A"));
        banco().executa(QStringLiteral("DELETE FROM tabControleMovimento"));
        banco().executa(QStringLiteral("DELETE FROM OpcionalidadeRREORGF"));
    }

    // Ending the transaction undoes the test's writes, dropped tables included. Files on disk are
    // outside it, which is why relatorioNaoGravadoAvisa removes its own.
    void cleanup() { m_transacao.reset(); }

    void periodoAberto_data()
    {
        QTest::addColumn<Periodos>("periodos");
        QTest::addColumn<QString>("bimReferencia");
        QTest::addColumn<QString>("bimestre");
        const QString a = QStringLiteral("ABERTO"), f = QStringLiteral("FECHADO"),
                      r = QStringLiteral("REABERTO");
        // The rows go in out of order, 201603 first. 201601 is closed, so 201602 is the lowest one
        // left, although it was inserted last.
        QTest::newRow("oldest not closed wins")
            << Periodos{{"201603", a}, {"201601", f}, {"201602", a}} << "201602"
            << "02";
        QTest::newRow("reopened") << Periodos{{"201601", r}, {"201602", f}} << "201601"
                                  << "01";
        QTest::newRow("all closed") << Periodos{{"201601", f}, {"201602", f}} << ""
                                    << "";
        QTest::newRow("none") << Periodos{} << ""
                              << "";
        QTest::newRow("null state is not open") << Periodos{{"201601", Nulo}} << ""
                                                << "";
        // With a case-sensitive comparison "fechado" would count as open and 201601 would win.
        QTest::newRow("closed in lower case")
            << Periodos{{"201601", "fechado"}, {"201602", a}} << "201602"
            << "02";
    }

    void periodoAberto()
    {
        QFETCH(Periodos, periodos);
        QFETCH(QString, bimReferencia);
        QFETCH(QString, bimestre);
        // A period open before, which the read replaces.
        m_sessao.periodo = Bimestre(2015, 6);
        FixaSessao(m_sessao);
        definePeriodos(periodos);
        CarregaPeriodoAberto();
        QCOMPARE(Estado().BimReferenciaAtual, bimReferencia);
        QCOMPARE(Estado().BimestreAtual, bimestre);
        QVERIFY(m_msg->caixas.isEmpty());
    }

    void periodoAbertoFalhaMantemValores()
    {
        // An unreadable table is not handled like one without an open period: a message appears
        // and 201604 stays, where an empty result would clear both fields.
        m_sessao.periodo = Bimestre(2016, 4);
        FixaSessao(m_sessao);
        banco().executa(QStringLiteral("DROP TABLE tabControleMovimento"));
        CarregaPeriodoAberto();
        QCOMPARE(m_msg->caixas.size(), 1);
        QVERIFY(
            m_msg->ultima().texto.startsWith(QStringLiteral("Erro ao tentar Consultar Periodos.")));
        QCOMPARE(Estado().BimReferenciaAtual, QStringLiteral("201604"));
        QCOMPARE(Estado().BimestreAtual, QStringLiteral("04"));
    }

    void anexosDoBimestre_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("anexo");
        QTest::addColumn<QString>("bimestres");
        QTest::addColumn<QString>("devidoEm");
        // devidoEm lists as digits the bimesters in which the flag must be 1. With "36" it is 1 in
        // bimesters 3 and 6 and 0 in 1, 2, 4 and 5.
        QTest::newRow("C 22 semestral") << "C"
                                        << "22"
                                        << "36"
                                        << "36";
        QTest::newRow("A 22 quadrimestral") << "A"
                                            << "22"
                                            << "246"
                                            << "246";
        QTest::newRow("A 01 every bimester") << "A"
                                             << "01"
                                             << "123456"
                                             << "123456";
        QTest::newRow("B 03 never") << "B"
                                    << "03"
                                    << ""
                                    << "";
        // The null QString is written as NULL, unlike the empty string in the row for B 03. In
        // both cases the annex is not due in any bimester.
        QTest::newRow("null never") << "A"
                                    << "05" << QString() << "";
    }

    void anexosDoBimestre()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, anexo);
        QFETCH(QString, bimestres);
        QFETCH(QString, devidoEm);
        defineOrgao(QStringLiteral("P001"), tipo);
        banco().executa(
            QStringLiteral("UPDATE tabMenu SET Bimestre = ? WHERE TipoMenu = ? AND Anexo = ?"),
            {bimestres.isNull() ? Nulo : QVariant(bimestres), tipo, anexo});
        // The six bimesters run on the same state, so the flag has to be cleared as well as set:
        // with "246" it is 1 after bimester 2 and must be back at 0 for bimester 3.
        for (int b = 1; b <= 6; ++b) {
            abre(QStringLiteral("20160%1").arg(b));
            CarregaAnexosBimestre();
            // The annex number is the array index: "01" reads flag 1, not flag 0.
            QCOMPARE(Estado().AnexosHabilitados[size_t(anexo.toInt())],
                     devidoEm.contains(QString::number(b)) ? 1 : 0);
        }
        QVERIFY(m_msg->caixas.isEmpty());
        // The same call loads the description, from the row that defineOrgao wrote.
        QCOMPARE(Estado().DescricaoOrgao, QStringLiteral("Prefeitura de Teste"));
    }

    void semPeriodoAbertoNadaDevido()
    {
        // init() emptied the period table, so there is no bimester to match. This is an ordinary
        // state, not an error, and no box appears.
        CarregaPeriodoAberto();
        CarregaAnexosBimestre();
        for (int n = 0; n <= 44; ++n)
            QCOMPARE(Estado().AnexosHabilitados[size_t(n)], 0);
        QVERIFY(m_msg->caixas.isEmpty());
    }

    void anexo27_data()
    {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("bimReferencia");
        QTest::addColumn<bool>("devido");
        // The annex is due in bimesters 3 and 6, for a folder that starts with upper-case PM and
        // goes on after it, or for the folders SMEDUTOLEB and SMEVERIM.
        QTest::newRow("PM folder, bimester 3") << "PMNATAL"
                                               << "201603" << true;
        QTest::newRow("PM folder, bimester 6") << "PMNATAL"
                                               << "201606" << true;
        QTest::newRow("PM folder, bimester 4") << "PMNATAL"
                                               << "201604" << false;
        QTest::newRow("PM alone") << "PM"
                                  << "201603" << false;
        QTest::newRow("lower case pm") << "pmnatal"
                                       << "201603" << false;
        QTest::newRow("other letters") << "CMNATAL"
                                       << "201606" << false;
        QTest::newRow("SMEDUTOLEB") << "SMEDUTOLEB"
                                    << "201603" << true;
        QTest::newRow("SMEVERIM") << "SMEVERIM"
                                  << "201606" << true;
        QTest::newRow("SMEVERIM, bimester 1") << "SMEVERIM"
                                              << "201601" << false;
    }

    void anexo27()
    {
        QFETCH(QString, pasta);
        QFETCH(QString, bimReferencia);
        QFETCH(bool, devido);
        // value() gives a default entry when nothing is registered for 27, so the function is
        // checked before it is called.
        const auto regra = DescricoesRegistradas().regrasBimestre.value(27).devido;
        QVERIFY(regra);
        // The rule is asked directly first and then through the full load. By then tabMenu says
        // due in all six bimesters, so a flag of 0 can only come from the rule.
        QCOMPARE(regra(Bimestre::DaChave(bimReferencia), pasta), devido);
        // Whatever tabMenu says.
        banco().executa(
            QStringLiteral("UPDATE tabMenu SET Bimestre = '123456' WHERE Anexo = '27'"));
        m_sessao.pastaDados = pasta;
        FixaSessao(m_sessao);
        abre(bimReferencia);
        CarregaAnexosBimestre();
        QCOMPARE(Estado().AnexosHabilitados[27], devido ? 1 : 0);
    }

    void periodicidadeRGF_data()
    {
        QTest::addColumn<QStringList>("linhas"); // "tipo:periodicidade", in id order
        QTest::addColumn<QString>("esperada");
        // Only RGF rows count and the last of them decides: 36 gives S and 246 gives Q. Q is also
        // the answer when there is no RGF row.
        QTest::newRow("no row") << QStringList{} << "Q";
        QTest::newRow("latest 36") << QStringList{"RGF:246", "RGF:36"} << "S";
        QTest::newRow("latest 246") << QStringList{"RGF:36", "RGF:246"} << "Q";
        QTest::newRow("only RREO 36") << QStringList{"RREO:36"} << "Q";
        QTest::newRow("RREO after RGF 36") << QStringList{"RGF:36", "RREO:246"} << "S";
    }

    void periodicidadeRGF()
    {
        QFETCH(QStringList, linhas);
        QFETCH(QString, esperada);
        // The rows share one dataInclusao, so the order of insertion is what makes one of them the
        // latest.
        for (const QString& l : linhas)
            banco().executa(QStringLiteral("INSERT INTO OpcionalidadeRREORGF (tipo, periodicidade, "
                                           "motivo, dataInclusao) VALUES (?, ?, 'x', "
                                           "'2016-01-01 00:00:00')"),
                            {l.section(':', 0, 0), l.section(':', 1, 1)});
        abre(QStringLiteral("201602"));
        CarregaAnexosBimestre();
        QCOMPARE(Estado().PeriodicidadeRGF, esperada);
    }

    void tipoSemLinhasMantemFlags()
    {
        defineOrgao(QStringLiteral("P001"), QStringLiteral("Z"));
        // tabMenu has no rows for kind Z, which is reported as an error. The flag and the
        // description set here must survive it, so nothing may be cleared before the rows are
        // known to exist.
        m_sessao.anexosHabilitados[5] = 1;
        m_sessao.descricaoOrgao = QStringLiteral("antiga");
        FixaSessao(m_sessao);
        abre(QStringLiteral("201602"));
        CarregaAnexosBimestre();
        QCOMPARE(m_msg->caixas.size(), 1);
        QVERIFY(
            m_msg->ultima().texto.startsWith(QStringLiteral("Erro ao tentar Carregar Anexos.")));
        QCOMPARE(Estado().AnexosHabilitados[5], 1);
        QCOMPARE(Estado().DescricaoOrgao, QStringLiteral("antiga"));
    }

    void orgaoSemLinhaEErro()
    {
        // Takes away the row that init() wrote, so the body's kind of menu cannot be found.
        banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = 'P001'"));
        abre(QStringLiteral("201602"));
        CarregaAnexosBimestre();
        QCOMPARE(m_msg->caixas.size(), 1);
        QVERIFY(
            m_msg->ultima().texto.startsWith(QStringLiteral("Erro ao tentar Carregar Anexos.")));
    }

    void anexoInvalidoParaNoMeio()
    {
        // Rows are read in annex order: "0x" comes after "09" and before "10".
        banco().executa(QStringLiteral("INSERT INTO tabMenu (TipoMenu, Anexo, Bimestre) "
                                       "VALUES ('A', '0x', '123456')"));
        m_sessao.anexosHabilitados[10] = 0;
        FixaSessao(m_sessao);
        abre(QStringLiteral("201602"));
        // Flags are written row by row and are not put back when a later row fails, so annex 9
        // keeps its new value. The description is not filled in when the run stops this way.
        CarregaAnexosBimestre();
        QCOMPARE(m_msg->caixas.size(), 1);
        QVERIFY(
            m_msg->ultima().texto.startsWith(QStringLiteral("Erro ao tentar Carregar Anexos.")));
        QCOMPARE(Estado().AnexosHabilitados[9], 1);  // came before: written
        QCOMPARE(Estado().AnexosHabilitados[10], 0); // comes after: not processed
        QVERIFY(Estado().DescricaoOrgao.isEmpty());
    }

    // The reference rows, read by the due flags, the menus, the optionality page
    // and the periodicity refresh, agree with one another.
    void linhasDeReferencia()
    {
        const QStringList tipos = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
        // The empty form is valid too: it marks an annex that is not due in any bimester for that
        // kind of menu.
        const QStringList formas = {"123456", "246", "36", ""};
        for (const QString& t : tipos) {
            for (int a = 1; a <= 43; ++a) {
                // Pads the number to two digits, 1 becoming "01", which is how tabMenu stores it.
                const QString anexo = QStringLiteral("%1").arg(a, 2, 10, QChar('0'));
                const QVariant b = banco().escalar(
                    QStringLiteral("SELECT Bimestre FROM tabMenu WHERE TipoMenu = ? AND Anexo = ?"),
                    {t, anexo});
                // Checked before the form, because a NULL would turn into an empty string and pass
                // as one of the allowed forms.
                QVERIFY2(!b.isNull(), qPrintable(t + anexo));
                QVERIFY2(formas.contains(b.toString()), qPrintable(t + anexo));
            }
            // The fiscal-management annexes follow the body's RGF periodicity,
            // which the refresh reads from Annex 22.
            const QString rgf = linhaMenu(t, QStringLiteral("22"));
            // If one of these differed from Annex 22, the periodicity taken from 22 would be wrong
            // for it.
            for (const char* a : {"15", "19", "23"})
                QCOMPARE(linhaMenu(t, QString::fromLatin1(a)), rgf);
            if (t == QLatin1String("C") || t == QLatin1String("D"))
                QCOMPARE(rgf, QStringLiteral("36"));
        }
        // Catalogue keys follow the annex up to 22 and are one less from Annex 24 on;
        // the title's 7th and 8th characters are the annex number.
        const Consulta c =
            banco().consulta(QStringLiteral("SELECT Anexo, Descricao FROM tabIndice"));
        QCOMPARE(c.quantidade(), 43);
        // r is a copy that does the stepping, since c is const.
        for (Consulta r = c; !r.eof(); r.proximo()) {
            const int chave = r.texto(0).toInt();
            // In "Anexo 24" positions 6 and 7, counted from 0, hold "24". Key 22 must give Annex
            // 22 and key 23 must give Annex 24, so no title carries the number 23.
            const int anexo = r.texto(1).mid(6, 2).toInt();
            QVERIFY(r.texto(1).startsWith(QStringLiteral("Anexo ")));
            QCOMPARE(anexo, chave <= 22 ? chave : chave + 1);
        }
    }

    void textoPeriodicidade_data()
    {
        QTest::addColumn<QVariant>("bimestre");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("escreve");
        // The texts are HTML already, as the entity in the row "last" shows, because they go into
        // the page as they are. Blanks around the value are ignored.
        QTest::newRow("bimestral") << QVariant("123456") << "Bimestral" << true;
        QTest::newRow("quadrimestral") << QVariant("246") << "Quadrimestral" << true;
        QTest::newRow("semestral, blanks") << QVariant(" 36 ") << "Semestral" << true;
        QTest::newRow("last") << QVariant("6") << "&Uacute;ltimo Bimestre" << true;
        QTest::newRow("empty") << QVariant("") << " - " << true;
        // No text is not the same as an empty value: "24" and NULL give nothing to write, while an
        // empty Bimestre gives a dash.
        QTest::newRow("other") << QVariant("24") << "" << false;
        QTest::newRow("null") << Nulo << "" << false;
    }

    void textoPeriodicidade()
    {
        QFETCH(QVariant, bimestre);
        QFETCH(QString, texto);
        QFETCH(bool, escreve);
        const auto t = Periodicidade::TextoPeriodicidade(bimestre);
        QCOMPARE(t.has_value(), escreve);
        if (escreve) QCOMPARE(*t, texto);
    }

    void relatorioOpcionalidade()
    {
        defineOrgao(QStringLiteral("P001"), QStringLiteral("C"),
                    QStringLiteral("Prefeitura São José"));
        // The caption takes the description from the session, not from the table, and no load runs
        // here to copy it, so it is set by hand.
        m_sessao.descricaoOrgao = QStringLiteral("Prefeitura São José");
        FixaSessao(m_sessao);
        // "24" has no periodicity text, which gives Annex 02 the empty cell checked further down.
        banco().executa(QStringLiteral("UPDATE tabMenu SET Bimestre = '24' WHERE TipoMenu = 'C' "
                                       "AND Anexo = '02'"));
        MostraRelatorioOpcionalidade();
        QVERIFY2(m_msg->caixas.isEmpty(), qPrintable(m_msg->textos().join('\n')));
        const QString caminho =
            m_programa->caminho(QStringLiteral("RelatoriosGerados/RelatorioOpcionalidade.htm"));
        QCOMPARE(m_abertos, QStringList{caminho});

        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("</body></html>\r\n"));
        QVERIFY(!bytes.contains("\n\n"));
        const QStringList linhas = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
        QVERIFY(linhas[0].startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(linhas[0].contains(QStringLiteral("Rela&ccedil;&atilde;o de &Oacute;rgaos")));
        // The caption keeps the description's accents as they are.
        QCOMPARE(linhas[1], QStringLiteral("<table class=\"table table-striped table-hover\">"
                                           "<caption><h2>PMTESTE - Prefeitura São José</h2><h3 "
                                           "style=\"font-variant: small-caps;\">Opcionalidades dos "
                                           "Anexos</h3></caption>"));
        QCOMPARE(linhas[8], QStringLiteral("</thead></tbody>"));
        // First row: Annex 01, every bimester.
        QCOMPARE(linhas.mid(9, 9),
                 (QStringList{"<tr>", "<td>1</td>", "<td>",
                              "Anexo 01 - Balan&ccedil;o Or&ccedil;ament&aacute;rio", "</td>",
                              "<td>", "Bimestral", "</td>", "</tr>"}));
        // Annex 02 with "24": an empty periodicity cell, no line between.
        QCOMPARE(linhas.mid(18, 8).mid(5, 2), (QStringList{"<td>", "</td>"}));
        const QString texto = QString::fromUtf8(bytes);
        // Annex 23 has no title: 42 of the 43 rows of the kind of menu are listed.
        QCOMPARE(texto.count(QStringLiteral("<tr>")), 1 + 42);
        // The first cell is a running count, not the annex number: the gap at Annex 23 does not
        // show in it, and the last row is 42 although its annex is 43.
        QVERIFY(texto.contains(QStringLiteral("<td>42</td>")));
        QVERIFY(!texto.contains(QStringLiteral("<td>43</td>")));
        QVERIFY(texto.contains(QStringLiteral("Semestral")));
        QVERIFY(!bytes.contains("arquivo.bat"));
    }

    // Texts of the database reach the page the browser opens as text, never as markup.
    void relatorioEscapaTextos()
    {
        const QString hostil =
            QStringLiteral("<script>alert('xss')</script><img src=x onerror=alert(1)>");
        banco().executa(
            QStringLiteral("UPDATE tabIndice SET Descricao = ? WHERE Descricao LIKE 'Anexo 01 %'"),
            {QStringLiteral("Anexo 01 - ") + hostil + QStringLiteral(" Balanço & \"Anexo\"")});
        m_sessao.descricaoOrgao = hostil;
        // The session is passed as an argument, so it does not have to be fixed first. Joining the
        // lines puts a newline between a cell's tag and its text, which the comparison on the
        // title below expects.
        const QString tudo = Periodicidade::LinhasRelatorio(m_sessao).join(QLatin1Char('\n'));
        QVERIFY(!tudo.contains(QStringLiteral("<script")));
        QVERIFY(!tudo.contains(QStringLiteral("<img")));
        const QString escapado =
            QStringLiteral("&lt;script&gt;alert('xss')&lt;/script&gt;&lt;img src=x "
                           "onerror=alert(1)&gt;");
        // The title goes through two steps and their order matters. Markup characters are escaped
        // first and accents become entities afterwards; the other way round, the ampersand of the
        // entity written for ç would be escaped as well.
        QVERIFY(tudo.contains(QStringLiteral("<td>\nAnexo 01 - ") + escapado +
                              QStringLiteral(" Balan&ccedil;o &amp; &quot;Anexo&quot;\n</td>")));
        // In the caption only the markup characters are replaced. Accents stay as they are, as
        // relatorioOpcionalidade checks.
        QVERIFY(
            tudo.contains(QStringLiteral("<h2>PMTESTE - ") + escapado + QStringLiteral("</h2>")));
    }

    void relatorioSemLinhas_data()
    {
        QTest::addColumn<bool>("semOrgao");
        QTest::newRow("kind of menu without rows") << false;
        QTest::newRow("no body row") << true;
    }

    void relatorioSemLinhas()
    {
        QFETCH(bool, semOrgao);
        if (semOrgao)
            banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = 'P001'"));
        else
            defineOrgao(QStringLiteral("P001"), QStringLiteral("Z"));
        const QStringList l = Periodicidade::LinhasRelatorio(m_sessao);
        // Everything from index 9 to the end: a single row across the table saying that there are
        // no records. Both causes must give these same lines.
        QCOMPARE(l.mid(9), (QStringList{"<tr>",
                                        "<td class=\"vazio\" colspan=\"19\">N&atilde;o h&aacute; "
                                        "registros dispon&iacute;veis</td>",
                                        "</tr>", "</table>", "</body></html>"}));
    }

    void relatorioSubstituido()
    {
        // The first call leaves a report on disk. All rows of kind A are then set to 36, so any
        // Bimestral still found would be left over from that first report.
        MostraRelatorioOpcionalidade();
        banco().executa(QStringLiteral("UPDATE tabMenu SET Bimestre = '36' WHERE TipoMenu = 'A'"));
        MostraRelatorioOpcionalidade();
        QCOMPARE(m_abertos.size(), 2);
        QFile f(m_abertos.last());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QVERIFY(!texto.contains(QStringLiteral("Bimestral")));
        QVERIFY(texto.contains(QStringLiteral("Semestral")));
    }

    void relatorioNaoGravadoAvisa()
    {
        // A file where the folder should be: nothing can be written there.
        const QString pasta = m_programa->caminho(QStringLiteral("RelatoriosGerados"));
        // Another test may already have created the folder, and a plain file cannot take its name
        // until it is gone.
        QDir(pasta).removeRecursively();
        QFile bloqueio(pasta);
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        MostraRelatorioOpcionalidade();
        // Removed before the checks: a failing one returns at once, and the file left behind would
        // block the report in later tests.
        QFile::remove(pasta);
        QCOMPARE(m_msg->caixas.size(), 1);
        QVERIFY(m_msg->ultima().texto.startsWith(
            QStringLiteral("Erro ao gerar o relatório de opcionalidade.")));
        // Nothing was written, so nothing may be handed to the opener.
        QVERIFY(m_abertos.isEmpty());
    }

    void relatorioNaoAbertoAvisa()
    {
        // InstalaAbridor returns the opener it replaces, so the recording one can be put back.
        // That happens before the checks, because a failed check would otherwise leave the
        // refusing opener in place for later tests.
        Desktop::Abridor anterior = Desktop::InstalaAbridor([](const QUrl&) { return false; });
        MostraRelatorioOpcionalidade();
        Desktop::InstalaAbridor(anterior);
        QCOMPARE(m_msg->caixas.size(), 1);
        // One box with the exclamation icon is expected when the report is written but the desktop
        // refuses to open it.
        QCOMPARE(m_msg->ultima().icone, Icone::Exclamacao);
    }
};

// The moc output has to be included after the class, because Q_OBJECT is used in a .cpp file.
VADU_TESTE_NUCLEO(TestePeriodo)
#include "tst_periodo.moc"
