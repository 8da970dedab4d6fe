/*
 * Tests the check that runs before the Annex 14 window opens: VerificaCadastrosBasicos returns
 * true and shows nothing when the registers it needs are there, or returns false with one warning
 * box. Before each test init() refills the body's tables so that the check passes, and aplica()
 * then spoils them as the case name says. The data rows give the number of the check that refuses,
 * which picks the expected text. One message recorder serves the whole run and is cleared after
 * each refill, so the boxes counted belong to the running test.
 */
#include "annexes/annex14/ui/AvisosImportacaoAnexo14.h"
#include "shell/Sessao.h"
#include "support/BancoTesteAnexos.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QtTest>
#include <memory>

using namespace BancoTeste;

namespace {

// The order follows the refusal numbers of the data rows, with number 1 at index 0: a row with
// recusa 3 expects Falta[2], the text on the Programas. An entry moved here needs its rows
// renumbered.
const QString Falta[] = {
    QStringLiteral("É preciso realizar o cadastro de pessoas pelo atalho 'Arquivo > Cadastro de "
                   "Pessoas'"),
    QStringLiteral("É preciso realizar o cadastro das fontes de recursos pelo atalho 'Registrar "
                   "Informações > Anexo 01 - Balanço Orçamentário > Fontes de Recurso'"),
    QStringLiteral("É preciso realizar o cadastro dos Programas pelo atalho 'Registrar "
                   "Informações > Anexo 01 - Balanço Orçamentário > Cadastrar Programa e "
                   "Projeto/Ações/Operações Especiais'"),
    QStringLiteral("É preciso realizar o cadastro dos Projetos."),
    QStringLiteral("É preciso realizar o cadastro de Classificações Institucionais ou realizar a "
                   "atualização do Anexo 42."),
    QStringLiteral("É preciso realizar o cadastro de Contas Bancárias no Anexo 26 pelo atalho "
                   "'Registrar Informações > Anexo 26 - Cadastro de Contas Correntes'"),
    QStringLiteral("É preciso realizar o cadastro de responsáveis às Contas Bancárias no Anexo 26 "
                   "pelo atalho 'Registrar Informações > Anexo 26 - Cadastro de Contas "
                   "Correntes'"),
};

// Every register that the Annex 14 window needs, for a municipal body whose open
// bimester is 201603; earlier periods hold the registers only where a case says.
void preencheTudo()
{
    // Cleared first because the same ids are inserted again before each test, and because the
    // previous case may have changed, added or deleted rows.
    esvazia({"Pessoa", "Fontes", "FontesGovernoMunicipal", "ClassificacaoProgramaticaPrograma",
             "ClassificacaoProgramaticaProjeto", "ClassificacaoInstitucionalOrgao",
             "ClassificacaoInstitucionalUnidadeOrcamentaria", "tabAnexo26ContaBancaria",
             "tabAnexo26ContaResponsavel"});
    // Set on each refill, since some cases switch the sphere to E or clear it.
    defineEsfera(QStringLiteral("M"));
    insere(QStringLiteral("Pessoa"),
           {{"idPessoa", 1}, {"numeroDocumentoIdentificador", QStringLiteral("52998224725")}});
    insere(QStringLiteral("FontesGovernoMunicipal"),
           {{"idFontesGovernoMunicipal", 1}, {"codigo", QStringLiteral("1001")}});
    // The source is tied to municipal register 1. The case "fonte sem registro" points this link
    // at 99 and is refused with text 2.
    insere(QStringLiteral("Fontes"), {{"BimReferencia", QStringLiteral("201603")},
                                      {"FontesGovernoMunicipal_idFontesGovernoMunicipal", 1}});
    insere(QStringLiteral("ClassificacaoProgramaticaPrograma"),
           {{"idClassificacaoProgramaticaPrograma", 1},
            {"bimestre_referencia", QStringLiteral("201603")},
            {"codigo", QStringLiteral("12")}});
    insere(QStringLiteral("ClassificacaoProgramaticaProjeto"),
           {{"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", 1},
            {"bimestre_referencia", QStringLiteral("201603")},
            {"codigo", QStringLiteral("3")}});
    insere(QStringLiteral("ClassificacaoInstitucionalOrgao"),
           {{"idClassificacaoInstitucionalOrgao", 1}, {"codigo", QStringLiteral("02")}});
    // The unit hangs on organ 1. Moving the link to 7 leaves it without an existing parent, which
    // is refused with text 5.
    insere(QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
           {{"idClassificacaoInstitucionalUnidadeOrcamentaria", 10},
            {"ClassificacaoInstitucionalOrgao_idClassInstOrgao", 1},
            {"codigo", QStringLiteral("001000000")}});
    insere(QStringLiteral("tabAnexo26ContaBancaria"),
           {{"idAnexo26ContaBancaria", 1},
            {"bimestre_referencia", QStringLiteral("201603")},
            {"Banco_idBanco", 1}});
    // The holder dates from 201601 and the account from 201603, yet the full registers pass: the
    // holder's period need not be the account's.
    insere(QStringLiteral("tabAnexo26ContaResponsavel"),
           {{"idAnexo26ContaBancaria", 1},
            {"Pessoa_idPessoa", 1},
            {"bimestre_referencia", QStringLiteral("201601")}});
}

void executa(const char* sql)
{
    banco().executa(QString::fromUtf8(sql));
}

// What each case changes in the full registers.
void aplica(const QString& caso)
{
    // The names are matched exactly, and one that matches nothing leaves the registers full. "tudo
    // preenchido" relies on that with its empty name, but a misspelt name would also test the full
    // state.
    if (caso == QLatin1String("sem pessoas")) executa("DELETE FROM Pessoa");
    if (caso == QLatin1String("pessoas excluidas")) executa("UPDATE Pessoa SET Deletado = 1");
    if (caso == QLatin1String("estadual com fontes municipais")) defineEsfera(QStringLiteral("E"));
    // The sphere E is refused with text 2 while the source has just its municipal link; filling in
    // the state link makes the same row count.
    if (caso == QLatin1String("estadual com fonte estadual")) {
        defineEsfera(QStringLiteral("E"));
        executa("UPDATE Fontes SET FontesGovernoEstadual_idFontesGovernoEstadual = 1");
    }
    if (caso == QLatin1String("sem esfera")) defineEsfera(QString());
    if (caso == QLatin1String("fonte sem registro"))
        executa("UPDATE Fontes SET FontesGovernoMunicipal_idFontesGovernoMunicipal = 99");
    if (caso == QLatin1String("sem programas"))
        executa("DELETE FROM ClassificacaoProgramaticaPrograma");
    if (caso == QLatin1String("sem projetos"))
        executa("DELETE FROM ClassificacaoProgramaticaProjeto");
    if (caso == QLatin1String("unidade sem orgao"))
        executa("UPDATE ClassificacaoInstitucionalUnidadeOrcamentaria SET "
                "ClassificacaoInstitucionalOrgao_idClassInstOrgao = 7");
    if (caso == QLatin1String("sem contas")) executa("DELETE FROM tabAnexo26ContaBancaria");
    // Registers of earlier bimesters still satisfy the check. The holder is deleted too, and that
    // passes because the account now belongs to 201602 and not to the open bimester.
    if (caso == QLatin1String("registros de bimestres anteriores")) {
        executa("UPDATE ClassificacaoProgramaticaPrograma SET bimestre_referencia = '201601'");
        executa("UPDATE ClassificacaoProgramaticaProjeto SET bimestre_referencia = '201601'");
        executa("UPDATE Fontes SET BimReferencia = '201601'");
        executa("UPDATE tabAnexo26ContaBancaria SET bimestre_referencia = '201602'");
        executa("DELETE FROM tabAnexo26ContaResponsavel");
    }
    // Account 1 keeps its holder, so account 2, of the open bimester and without one, is what
    // brings refusal 7.
    if (caso == QLatin1String("conta do bimestre sem titular"))
        executa("INSERT INTO tabAnexo26ContaBancaria (idAnexo26ContaBancaria, "
                "bimestre_referencia, Banco_idBanco) VALUES (2, '201603', 1)");
    // Account 1 now has two holder rows. The complete one does not make up for the one without a
    // person, so the case is refused with 7.
    if (caso == QLatin1String("titular sem pessoa"))
        executa("INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, "
                "Pessoa_idPessoa) VALUES (1, NULL)");
}

} // namespace

class TstCadastrosAnexo14 : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_mensagens;
    Sessao m_sessao;

    // A failed QCOMPARE returns from this helper alone, after marking the test as failed. The size
    // is compared first so that ultima() is not asked of an empty list.
    void confereAviso(const QString& texto)
    {
        QCOMPARE(m_mensagens->caixas.size(), 1);
        const Caixa& c = m_mensagens->ultima();
        QCOMPARE(c.titulo, QStringLiteral("Erro de Abertura"));
        QCOMPARE(c.icone, Icone::Exclamacao);
        QCOMPARE(c.botoes, Botoes::Ok);
        if (!texto.isEmpty()) QCOMPARE(c.texto, texto);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_mensagens = std::make_unique<MensagensGravadas>();
        m_sessao = SessaoAtual();
        m_sessao.periodo = Bimestre(2016, 3);
    }
    void cleanupTestCase()
    {
        // Released in the reverse order of creation, the recorder before the program.
        m_mensagens.reset();
        m_programa.reset();
    }
    void init()
    {
        preencheTudo();
        m_mensagens->limpa();
    }

    void cadastrosBasicos_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("recusa"); // number of the test that refuses; 0 none
        QTest::newRow("tudo preenchido") << "" << 0;
        QTest::newRow("sem pessoas") << "sem pessoas" << 1;
        QTest::newRow("pessoas excluidas") << "pessoas excluidas" << 1;
        QTest::newRow("estadual com fontes municipais") << "estadual com fontes municipais" << 2;
        QTest::newRow("estadual com fonte estadual") << "estadual com fonte estadual" << 0;
        // The row name differs from the case name here; aplica() goes by the column. Without a
        // sphere the municipal source is enough.
        QTest::newRow("sem esfera usa municipais") << "sem esfera" << 0;
        QTest::newRow("fonte sem registro") << "fonte sem registro" << 2;
        QTest::newRow("sem programas") << "sem programas" << 3;
        QTest::newRow("sem projetos") << "sem projetos" << 4;
        QTest::newRow("unidade sem orgao") << "unidade sem orgao" << 5;
        QTest::newRow("sem contas") << "sem contas" << 6;
        QTest::newRow("registros de bimestres anteriores")
            << "registros de bimestres anteriores" << 0;
        QTest::newRow("conta do bimestre sem titular") << "conta do bimestre sem titular" << 7;
        QTest::newRow("um titular sem pessoa") << "titular sem pessoa" << 7;
    }
    void cadastrosBasicos()
    {
        QFETCH(QString, caso);
        QFETCH(int, recusa);
        aplica(caso);
        QCOMPARE(VerificaCadastrosBasicos(m_sessao), recusa == 0);
        if (recusa == 0)
            QVERIFY(m_mensagens->caixas.isEmpty());
        else
            confereAviso(Falta[recusa - 1]);
    }

    void falhaDoBanco()
    {
        // The result is kept and the database reopened before the first assertion, because a
        // failing QVERIFY returns at once and would leave it closed for the next refill. The check
        // has to turn the failure into false and one box, not let it through.
        fechaBanco(m_sessao);
        const bool basicos = VerificaCadastrosBasicos(m_sessao);
        reabreBanco(m_sessao);
        QVERIFY(!basicos);
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QCOMPARE(m_mensagens->caixas.at(0).titulo, QStringLiteral("Erro de Abertura"));
        QCOMPARE(m_mensagens->caixas.at(0).icone, Icone::Exclamacao);
        QVERIFY(!m_mensagens->caixas.at(0).texto.isEmpty());
    }
};

VADU_TESTE_NUCLEO(TstCadastrosAnexo14)
#include "tst_cadastrosanexo14.moc"
