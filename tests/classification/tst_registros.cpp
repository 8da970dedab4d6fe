// The three classification registers: sources, programmes with projects, units.
#include "classification/Fontes.h"
#include "classification/Institucional.h"
#include "classification/Programatica.h"
#include "classification/ui/AcoesClassificacao.h"
#include "shell/Sessao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

namespace {
// Besides the sources and their bimester links, the list holds the two tables that record their
// use. A row left in either could make a later Exclui refuse.
const char* const TabelasFontes[] = {"Fontes", "FontesGovernoMunicipal", "tabReceitaMovimento",
                                     "tabAnexo14Movimento"};

// Keeps the order of the list, so comparing with a QStringList checks the sorting as well as the
// contents.
QStringList codigos(const QList<Fontes::Linha>& l)
{
    QStringList r;
    for (const auto& f : l)
        r << f.codigo;
    return r;
}
} // namespace

// Tests the register rules without a window, by calling the actions with m_sessao and then
// checking the return value, the notices in textos and the stored rows. Several tests move
// m_sessao.periodo forward to play the next bimester, so a new test that uses the session must set
// its own period through prepara or limpaFontes.
class TesteRegistros : public QObject, CorpoTeste
{
    Q_OBJECT

    void limpaFontes(const QString& orgao, const QString& periodo)
    {
        // Declared outside the private slots, so Qt Test doesn't run it as a test. prepara gets an
        // empty list because the loop below does the clearing.
        prepara(orgao, periodo, {});
        // A table name can't be bound as an SQL parameter, so it is put into the text. The names
        // come only from the constant list above.
        for (const char* t : TabelasFontes)
            banco().executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }

    // Qt Test calls this first and then runs composta once for each row. An empty aviso means the
    // save must succeed, and an empty codigo means nothing may be listed.
    void composta_data()
    {
        QTest::addColumn<QString>("uso");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("codigo");
        // The code is built from 1, 1, 3 and 5 digits: 0, 1, 001 and 00000 give 0100100000.
        QTest::newRow("completa") << "0"
                                  << "00000"
                                  << ""
                                  << ""
                                  << "0100100000";
        // A detail other than zeros fills the last five digits, so 12345 gives 0100112345, and
        // here a description is allowed.
        QTest::newRow("detalhe com descricao") << "0"
                                               << "12345"
                                               << "Merenda"
                                               << ""
                                               << "0100112345";
        // Five zeros mean no detail, so there is nothing for a description to describe and the
        // save is refused.
        QTest::newRow("zeros com descricao")
            << "0"
            << "00000"
            << "x"
            << "O campo Código de Detalhamento se possuir valor '00000' não pode ter descrição"
            << "";
        QTest::newRow("sem identificador")
            << ""
            << "00000"
            << ""
            << "Preencha todos os dados para cadastrar uma nova fonte."
            << "";
    }
    void composta()
    {
        QFETCH(QString, uso);
        QFETCH(QString, detalhe);
        QFETCH(QString, descricao);
        QFETCH(QString, aviso);
        QFETCH(QString, codigo);
        limpaFontes(QStringLiteral("P001"), QStringLiteral("201602"));
        // The second and third values arrive as combo texts. Only the part before the dash enters
        // the code, so "001 - y" counts as 001.
        const auto r = AcoesFontes::GravaComposta(m_sessao, uso, QStringLiteral("1 - x"),
                                                  QStringLiteral("001 - y"), detalhe, descricao);
        // Checks both directions at once: a notice must go with Parou, and a save without notice
        // must not return it.
        QCOMPARE(r == Fontes::Resultado::Parou, !aviso.isEmpty());
        // Compares the whole list and not just the last text, so a second, unexpected notice fails
        // the test too.
        QCOMPARE(textos(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        QCOMPARE(codigos(AcoesFontes::Lista(m_sessao)),
                 codigo.isEmpty() ? QStringList() : QStringList{codigo});
    }

    void compostaRepetidaReusaMestre()
    {
        limpaFontes(QStringLiteral("P001"), QStringLiteral("201602"));
        AcoesFontes::GravaComposta(m_sessao, QStringLiteral("0"), QStringLiteral("1"),
                                   QStringLiteral("001"), QStringLiteral("00000"), {});
        // Saving the same source twice in a bimester still returns Concluido. The user is told,
        // but the repeat isn't treated as a refusal.
        QCOMPARE(AcoesFontes::GravaComposta(m_sessao, QStringLiteral("0"), QStringLiteral("1"),
                                            QStringLiteral("001"), QStringLiteral("00000"), {}),
                 Fontes::Resultado::Concluido);
        QCOMPARE(textos(), QStringList{QStringLiteral("Fonte de Recurso já cadastrada.")});
        // Only the session's period changes, which is enough to act in bimester 3 on the same
        // data.
        m_sessao.periodo = Bimestre(2016, 3);
        AcoesFontes::GravaComposta(m_sessao, QStringLiteral("0"), QStringLiteral("1"),
                                   QStringLiteral("001"), QStringLiteral("00000"), {});
        // A source has one master row and one link for each bimester that uses it. Three saves
        // over two bimesters therefore leave one master and two links.
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM FontesGovernoMunicipal")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM Fontes")), 2);
        // Components found: their descriptions joined.
        QVERIFY(AcoesFontes::Lista(m_sessao).first().descricao.contains(QStringLiteral(" - ")));
    }

    // The same three digits are completed on opposite sides: 1230000000 for the municipal
    // organisation and 0000000123 for the state one.
    void manual_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("completo");
        QTest::newRow("municipal") << "P001"
                                   << "123"
                                   << "1230000000";
        QTest::newRow("estadual") << "G001"
                                  << "123"
                                  << "0000000123";
    }
    void manual()
    {
        QFETCH(QString, orgao);
        QFETCH(QString, digitado);
        QFETCH(QString, completo);
        limpaFontes(orgao, QStringLiteral("201602"));
        // Completing the code is a separate step from saving it, so GravaManual below receives the
        // ten digits already complete.
        QCOMPARE(Fontes::CompletaCodigoManual(m_sessao, digitado), completo);
        // Ten zeros are refused for both kinds of organisation, and an empty description doesn't
        // change which notice appears.
        QCOMPARE(AcoesFontes::GravaManual(m_sessao, QStringLiteral("0000000000"), {}),
                 Fontes::Resultado::Parou);
        QCOMPARE(textos().last(), QStringLiteral("Campo código '0000000000' inválido"));
        AcoesFontes::GravaManual(m_sessao, completo, QStringLiteral("Primeira"));
        QCOMPARE(codigos(AcoesFontes::Lista(m_sessao)), QStringList{completo});
        // Again: asked; Yes renames it; no second link.
        m_caixas->responde(Resposta::Sim);
        AcoesFontes::GravaManual(m_sessao, completo, QStringLiteral("Segunda"));
        QCOMPARE(m_caixas->ultima().titulo, QStringLiteral("Confirmação de Exclusão"));
        QCOMPARE(AcoesFontes::Lista(m_sessao).size(), 1);
        // A Yes writes the new description over the old one, so the list shows the second text
        // under the same code.
        QCOMPARE(AcoesFontes::Lista(m_sessao).first().descricao, QStringLiteral("Segunda"));
    }

    void estadualExistenteListadaQualquerResposta()
    {
        // limpaFontes doesn't clear the state's own sources, so 0100000000 is already known when
        // the test begins.
        limpaFontes(QStringLiteral("G001"), QStringLiteral("201602"));
        // Even with No as the answer the code gets its link to the bimester. The answer decides
        // nothing about the listing.
        m_caixas->responde(Resposta::Nao);
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("0100000000"), QStringLiteral("x"));
        QCOMPARE(codigos(AcoesFontes::Lista(m_sessao)), QStringList{QStringLiteral("0100000000")});
        // The description comes from the existing state source and not from the typed "x". Only
        // its beginning is compared.
        QVERIFY(AcoesFontes::Lista(m_sessao).first().descricao.startsWith(
            QStringLiteral("Recursos Ordinários")));
    }

    void exclusao()
    {
        limpaFontes(QStringLiteral("P001"), QStringLiteral("201602"));
        // This source is created in bimester 2 and linked to bimester 3 further down, so it ends
        // up with two links to one master.
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("1110000000"), QStringLiteral("a"));
        m_sessao.periodo = Bimestre(2016, 3);
        // This one exists only in bimester 3. Its parts 1, 1, 001 and 00000 give the code
        // 1100100000 that is deleted at the end.
        AcoesFontes::GravaComposta(m_sessao, QStringLiteral("1"), QStringLiteral("1"),
                                   QStringLiteral("001"), QStringLiteral("00000"), {});
        // Adds the second link by SQL, reusing the master's id, so that no question or notice of
        // the manual save gets in the way.
        banco().executa(QStringLiteral(
            "INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
            "SELECT '201603', idFontesGovernoMunicipal FROM FontesGovernoMunicipal WHERE codigo = "
            "'1110000000'"));
        // Revenue refers to a source by its code and bimester, while a commitment refers to the id
        // of the link. Exclui has to look in both places.
        banco().executa(QStringLiteral(
            "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
            "FonteRecursos) VALUES ('201603', '11120200', '1110000000')"));
        QVERIFY(!AcoesFontes::Exclui(m_sessao, QStringLiteral("1110000000")));
        QCOMPARE(textos().last(),
                 QStringLiteral("Impossível excluir, fonte já utilizada no cadastro de receita"));
        banco().executa(QStringLiteral("DELETE FROM tabReceitaMovimento"));
        // A commitment points at the link of the bimester: refused too.
        const qint64 link = conta(QStringLiteral(
            "SELECT f.idFontes FROM Fontes f INNER JOIN FontesGovernoMunicipal m ON "
            "m.idFontesGovernoMunicipal = f.FontesGovernoMunicipal_idFontesGovernoMunicipal "
            "WHERE m.codigo = '1110000000' AND f.BimReferencia = '201603'"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14Movimento (Fonte_idFonte) VALUES (?)"), {link});
        QVERIFY(!AcoesFontes::Exclui(m_sessao, QStringLiteral("1110000000")));
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14Movimento"));
        // With both uses removed the delete succeeds, but it takes away only the link of bimester
        // 3.
        QVERIFY(AcoesFontes::Exclui(m_sessao, QStringLiteral("1110000000")));
        // Still listed by bimester 02: the master row stays.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM FontesGovernoMunicipal WHERE codigo = '1110000000'")),
                 1);
        // This source had no link in another bimester, so its master row goes together with the
        // last link.
        QVERIFY(AcoesFontes::Exclui(m_sessao, QStringLiteral("1100100000")));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM FontesGovernoMunicipal WHERE codigo = '1100100000'")),
                 0);
        QVERIFY(AcoesFontes::Lista(m_sessao).isEmpty());
    }

    void importacao()
    {
        limpaFontes(QStringLiteral("P001"), QStringLiteral("201602"));
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("1000000000"), QStringLiteral("a"));
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("2000000000"), QStringLiteral("b"));
        m_sessao.periodo = Bimestre(2016, 3);
        // The second argument as true imports without asking, which the empty box list confirms.
        // With false the user must confirm first.
        QVERIFY(AcoesFontes::ImportaAnterior(m_sessao, true));
        QVERIFY(m_caixas->caixas.isEmpty());
        QCOMPARE(codigos(AcoesFontes::Lista(m_sessao)),
                 (QStringList{QStringLiteral("1000000000"), QStringLiteral("2000000000")}));
        // The highest id of bimester 3 is one of the two links just imported. It is remembered to
        // see whether the replacement keeps it.
        const qint64 mantida = conta(
            QStringLiteral("SELECT max(idFontes) FROM Fontes WHERE BimReferencia = '201603'"));
        // A commitment now points at that link by id. Deleting and inserting the link again would
        // leave the commitment pointing at nothing.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14Movimento (Fonte_idFonte) VALUES (?)"),
            {mantida});
        // Replacing: No changes nothing; Yes keeps the link that survives (same id).
        m_caixas->responde(Resposta::Nao);
        // A No comes back as false, the same value a refused import returns.
        QVERIFY(!AcoesFontes::ImportaAnterior(m_sessao, false));
        m_caixas->responde(Resposta::Sim);
        QVERIFY(AcoesFontes::ImportaAnterior(m_sessao, false));
        QCOMPARE(m_caixas->ultima().titulo, QStringLiteral("Atenção"));
        // Still two links after the replacement, so the one that was kept wasn't imported a second
        // time.
        QCOMPARE(
            conta(QStringLiteral("SELECT count(*) FROM Fontes WHERE BimReferencia = '201603'")), 2);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM Fontes WHERE idFontes = ?"), {mantida}),
                 1);
        // A used link that the previous bimester lacks refuses the import.
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("3000000000"), QStringLiteral("c"));
        // The link for 3000000000 was the last one inserted, so the highest id in the table
        // belongs to it.
        const qint64 nova = conta(QStringLiteral("SELECT max(idFontes) FROM Fontes"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14Movimento (Fonte_idFonte) VALUES (?)"), {nova});
        m_caixas->responde(Resposta::Sim);
        QVERIFY(!AcoesFontes::ImportaAnterior(m_sessao, false));
        // The refused import must leave the bimester as it was, with the two imported sources and
        // the one added by hand.
        QCOMPARE(AcoesFontes::Lista(m_sessao).size(), 3);
        // Bimester 01 has no previous one.
        m_sessao.periodo = Bimestre(2016, 1);
        // Returns false even when no confirmation is asked for. The import doesn't fall back to
        // the last bimester of the year before.
        QVERIFY(!AcoesFontes::ImportaAnterior(m_sessao, true));
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14Movimento"));
    }

    // Codes are filled with zeros on the left up to five digits. The two expected columns stay
    // separate because programmes and projects have their own functions.
    void codigosProgramaProjeto_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("projeto");
        QTest::newRow("dois") << "12"
                              << "00012"
                              << "00012";
        QTest::newRow("quatro") << "0001"
                                << "00001"
                                << "00001";
        QTest::newRow("cinco") << "10050"
                               << "10050"
                               << "10050";
        // Characters that aren't digits are dropped before the padding, so 7a becomes 7 and then
        // 00007.
        QTest::newRow("letra") << "7a"
                               << "00007"
                               << "00007";
        // A code longer than five digits is kept whole. Cutting it could turn two different codes
        // into the same one.
        QTest::newRow("seis") << "123456"
                              << "123456"
                              << "123456";
        // Empty input stays empty instead of becoming 00000, so a check for blank fields can still
        // notice it.
        QTest::newRow("vazio") << ""
                               << ""
                               << "";
    }
    void codigosProgramaProjeto()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, programa);
        QFETCH(QString, projeto);
        QCOMPARE(Programatica::NormalizaPrograma(digitado), programa);
        QCOMPARE(Programatica::NormalizaProjeto(digitado), projeto);
    }

    void programas()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto",
                 "tabAnexo14Movimento"});
        // The checks return the notice as text and an empty text means the programme is accepted.
        // The third argument tells an inclusion from a change.
        QCOMPARE(
            Programatica::CriticaPrograma(m_sessao, {QStringLiteral("0012"), QString()}, true, {}),
            QStringLiteral("Preencha Todos os Campos."));
        QVERIFY(AcoesProgramatica::IncluiPrograma(
            m_sessao, {QStringLiteral("0012"), QStringLiteral("Educação")}));
        QVERIFY(Programatica::ProgramaExiste(m_sessao, QStringLiteral("0012")));
        // The actions store the code as they get it, without padding, so 0012 and 00012 are
        // different programmes here. Callers must normalise the code first.
        QVERIFY(!Programatica::ProgramaExiste(m_sessao, QStringLiteral("00012")));
        QCOMPARE(Programatica::CriticaPrograma(
                     m_sessao, {QStringLiteral("0012"), QStringLiteral("x")}, true, {}),
                 QStringLiteral(" Este programa já existe;"));
        // The same existing code passes when the row is being changed, since a programme must not
        // count as a duplicate of itself.
        QVERIFY(Programatica::CriticaPrograma(
                    m_sessao, {QStringLiteral("0012"), QStringLiteral("x")}, false, {})
                    .isEmpty());
        QVERIFY(AcoesProgramatica::AtualizaPrograma(
            m_sessao, {QStringLiteral("0012"), QStringLiteral("Ensino")}));
        QCOMPARE(AcoesProgramatica::Programas(m_sessao).first().descricao,
                 QStringLiteral("Ensino"));

        // The project check returns a list with both problems together, in this order, while the
        // programme check returns a single text.
        QCOMPARE(Programatica::CriticaProjeto({QString(), QStringLiteral("x")}, QString()),
                 (QStringList{QStringLiteral("Ainda existe campos em branco"),
                              QStringLiteral("Programa não selecionado")}));
        // IncluiProjeto returns the new id, or 0 when nothing was saved. Here the programme code
        // is empty, so there is nothing to attach the project to.
        QCOMPARE(AcoesProgramatica::IncluiProjeto(m_sessao, QString(),
                                                  {QStringLiteral("00001"), QStringLiteral("a")}),
                 0);
        QCOMPARE(textos().last(), QStringLiteral("É preciso selecionar um Programa primeiro."));
        const qint64 id = AcoesProgramatica::IncluiProjeto(
            m_sessao, QStringLiteral("0012"), {QStringLiteral("00001"), QStringLiteral("a")});
        QVERIFY(id > 0);
        // The project is found by its id, the third value, because its code changes in the same
        // call from 00001 to 00002.
        QVERIFY(AcoesProgramatica::AtualizaProjeto(
            m_sessao, QStringLiteral("0012"), {QStringLiteral("00002"), QStringLiteral("b"), id}));
        QCOMPARE(AcoesProgramatica::Projetos(m_sessao, QStringLiteral("0012")).first().codigo,
                 QStringLiteral("00002"));
        // An unknown programme gives an empty list and not the projects of all programmes.
        QVERIFY(AcoesProgramatica::Projetos(m_sessao, QStringLiteral("9999")).isEmpty());
        // Used by a commitment: refused.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14Movimento "
                "(ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj) VALUES (?)"),
            {id});
        QVERIFY(!AcoesProgramatica::ExcluiProjeto(m_sessao, QStringLiteral("0012"),
                                                  QStringLiteral("00002")));
        // Nor can its programme go while it is used: the project would be left without
        // it, and removed at the next generation.
        QVERIFY(!AcoesProgramatica::ExcluiPrograma(m_sessao, QStringLiteral("0012")));
        QCOMPARE(textos().last(),
                 QStringLiteral("Impossível excluir, o programa tem o projeto/atividade 00002 - "
                                "b já utilizado nos empenhos do Anexo 14"));
        QVERIFY(Programatica::ProgramaExiste(m_sessao, QStringLiteral("0012")));
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14Movimento"));
        // Without the commitment the project can go. The refusals above therefore left both the
        // project and its programme in place.
        QVERIFY(AcoesProgramatica::ExcluiProjeto(m_sessao, QStringLiteral("0012"),
                                                 QStringLiteral("00002")));
        QVERIFY(AcoesProgramatica::Projetos(m_sessao, QStringLiteral("0012")).isEmpty());
    }

    void importaProgramas()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto",
                 "tabAnexo14Movimento"});
        AcoesProgramatica::IncluiPrograma(m_sessao, {QStringLiteral("0001"), QStringLiteral("A")});
        AcoesProgramatica::IncluiPrograma(m_sessao, {QStringLiteral("0002"), QStringLiteral("B")});
        // This programme has no projects, and the import below leaves it behind: three exist in
        // bimester 2 but only two arrive in bimester 3.
        AcoesProgramatica::IncluiPrograma(m_sessao,
                                          {QStringLiteral("0003"), QStringLiteral("Sem projetos")});
        AcoesProgramatica::IncluiProjeto(m_sessao, QStringLiteral("0001"),
                                         {QStringLiteral("00001"), QStringLiteral("a1")});
        AcoesProgramatica::IncluiProjeto(m_sessao, QStringLiteral("0002"),
                                         {QStringLiteral("00002"), QStringLiteral("b2")});
        // The projects are saved in the order 0001, 0002, 0001. An import that made a new
        // programme whenever the code changed between neighbouring rows would split 0001 in two.
        AcoesProgramatica::IncluiProjeto(m_sessao, QStringLiteral("0001"),
                                         {QStringLiteral("00003"), QStringLiteral("a3")});
        m_sessao.periodo = Bimestre(2016, 3);
        QVERIFY(AcoesProgramatica::ImportaAnterior(m_sessao, true));
        QCOMPARE(AcoesProgramatica::Programas(m_sessao).size(), 2);
        QCOMPARE(AcoesProgramatica::Projetos(m_sessao, QStringLiteral("0001")).size(), 2);
        // The id belongs to the copy in bimester 3, since m_sessao.periodo has already moved on.
        const qint64 id = AcoesProgramatica::Projetos(m_sessao, QStringLiteral("0001")).first().id;
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14Movimento "
                "(ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj) VALUES (?)"),
            {id});
        m_caixas->responde(Resposta::Sim);
        QVERIFY(AcoesProgramatica::ImportaAnterior(m_sessao, false));
        // The used project keeps its id through the replacement, so the commitment still finds it.
        QCOMPARE(AcoesProgramatica::Projetos(m_sessao, QStringLiteral("0001")).first().id, id);
        // Two projects of 0001 and one of 0002 make three. A higher count would mean that the kept
        // project was also copied again.
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM ClassificacaoProgramaticaProjeto WHERE "
                                      "bimestre_referencia = '201603'")),
                 3);
        // A used project the previous bimester lacks: refused.
        const qint64 novo = AcoesProgramatica::IncluiProjeto(
            m_sessao, QStringLiteral("0002"), {QStringLiteral("00009"), QStringLiteral("z")});
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14Movimento "
                "(ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj) VALUES (?)"),
            {novo});
        m_caixas->responde(Resposta::Sim);
        QVERIFY(!AcoesProgramatica::ImportaAnterior(m_sessao, false));
        // Programme 0002 keeps the imported 00002 and the new 00009, which shows that the refused
        // import removed nothing.
        QCOMPARE(AcoesProgramatica::Projetos(m_sessao, QStringLiteral("0002")).size(), 2);
        m_sessao.periodo = Bimestre(2016, 1);
        // As with the sources, the first bimester has nothing to import from, and the call returns
        // false without needing an answer.
        QVERIFY(!AcoesProgramatica::ImportaAnterior(m_sessao, true));
    }

    void unidades()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"ClassificacaoInstitucionalOrgao", "ClassificacaoInstitucionalUnidadeOrcamentaria",
                 "tabAnexo14Movimento"});
        // Four characters fail on length. The next check has exactly five and fails only on the
        // missing name, so five is the shortest length allowed.
        QCOMPARE(Institucional::Critica({QStringLiteral("0201"), QStringLiteral("x")}),
                 QStringLiteral("A Classificação Institucional deve ter no mínimo 5 caracteres."));
        QCOMPARE(Institucional::Critica({QStringLiteral("02010"), QString()}),
                 QStringLiteral("Preencha Todos os Campos."));
        QVERIFY(AcoesInstitucional::Inclui(
            m_sessao, {QStringLiteral("020100"), QStringLiteral("Secretaria")}));
        QVERIFY(AcoesInstitucional::Inclui(m_sessao,
                                           {QStringLiteral("020200"), QStringLiteral("Fundo")}));
        // Both units begin with 02, so the second one joins the organ that the first one created.
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM ClassificacaoInstitucionalOrgao")), 1);
        // The organ took its description from the first unit saved under it, and adding "Fundo"
        // afterwards didn't overwrite it.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral("SELECT descricao FROM ClassificacaoInstitucionalOrgao"))
                .toString(),
            QStringLiteral("Secretaria"));
        QVERIFY(Institucional::Existe(m_sessao.banco, QStringLiteral("020100")));
        QVERIFY(AcoesInstitucional::Atualiza(
            m_sessao, {QStringLiteral("020100"), QStringLiteral("Educação")}));
        QCOMPARE(AcoesInstitucional::Lista(m_sessao).first().nome, QStringLiteral("Educação"));
        // The lookup uses 0100, the code without the organ's two digits, as the unit table stores
        // it.
        const qint64 id =
            banco()
                .escalar(QStringLiteral(
                    "SELECT idClassificacaoInstitucionalUnidadeOrcamentaria FROM "
                    "ClassificacaoInstitucionalUnidadeOrcamentaria WHERE codigo = '0100'"))
                .toLongLong();
        // Commitments refer to a unit by its id, so one row with that id is enough to block the
        // delete.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14Movimento "
                "(ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO) VALUES (?)"),
            {id});
        QVERIFY(!AcoesInstitucional::Exclui(m_sessao, QStringLiteral("020100")));
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14Movimento"));
        QVERIFY(AcoesInstitucional::Exclui(m_sessao, QStringLiteral("020100")));
        // The organ must outlive the first delete, because unit 020200 still belongs to it.
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM ClassificacaoInstitucionalOrgao")), 1);
        QVERIFY(AcoesInstitucional::Exclui(m_sessao, QStringLiteral("020200")));
        // Deleting the last unit removes the organ too, so no organ remains without units.
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM ClassificacaoInstitucionalOrgao")), 0);
    }
};

VADU_TESTE_NUCLEO(TesteRegistros)
#include "tst_registros.moc"
