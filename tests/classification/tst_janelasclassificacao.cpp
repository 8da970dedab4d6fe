// The register windows and the pickers, driven through their named controls.
#include "classification/ui/ConsultasClassificacao.h"
#include "classification/ui/FrmClassProgramatica.h"
#include "classification/ui/RegistraJanelasClassificacao.h"
#include "classification/ui/SeletoresCodigo.h"
#include "classification/ui/frmCadFontes.h"
#include "classification/ui/frmCadInstitucional.h"
#include "platform/ui/Janelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

using namespace JanelaTeste;

// Drives real windows by the object names of their controls and checks both the grids and the
// database rows behind them. Most tests start with prepara, which sets the organisation and
// bimester they need, and tests that expect a question queue its answer in m_caixas before the
// click that raises it.
class TesteJanelasClassificacao : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        RegistraJanelasClassificacao();
    }
    // Qt Test calls this once, after the last test, so m_programa goes before the test object
    // itself is destroyed.
    void cleanupTestCase() { m_programa.reset(); }
    // Qt Test runs this after each test, also after a failed one, so a modal handler installed by
    // one test can't reach the next.
    void cleanup() { Janelas::InstalaExibidorModal({}); }

    void fontesMunicipais()
    {
        // The period is the year and a two-digit bimester, so 201602 is bimester 2 of 2016. The
        // list names tables whose rows matter to the counts below.
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"Fontes", "FontesGovernoMunicipal", "tabReceitaMovimento"});
        frmCadFontes w;
        w.show();
        const auto combos = w.findChildren<QComboBox*>();
        // findChildren also searches nested widgets, so this fixes the number of combos in the
        // whole window before each one is looked up by name.
        QCOMPARE(combos.size(), 3);
        w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);
        w.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(0);
        w.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(0);
        clica(w, "cmdGravar");
        auto* grade = w.findChild<Grade*>(QStringLiteral("GridAnexo"));
        QCOMPARE(grade->quantidadeLinhas(), 1);
        // Grid rows count from 1 and column 1 holds the code. The first entries give 0, 1 and 001,
        // and with no detail typed the last five digits are 00000, which makes 0100100000.
        QCOMPARE(grade->texto(1, 1), QStringLiteral("0100100000"));
        // Manual mode: three digits get zeros on the right.
        w.findChild<QCheckBox*>(QStringLiteral("ChkFontEst"))->setChecked(true);
        // In manual mode this control is an editable QLineEdit in spite of its prefix. findChild
        // returns null when either the name or the type differs, so both must match.
        auto* codigo = w.findChild<QLineEdit*>(QStringLiteral("lblDetCodigo"));
        codigo->setText(QStringLiteral("123"));
        w.findChild<QLineEdit*>(QStringLiteral("lblDetDescricao"))
            ->setText(QStringLiteral("Convênio"));
        clica(w, "cmdGravar");
        QCOMPARE(grade->quantidadeLinhas(), 2);
        // 123 gets seven zeros behind it here because the organisation is P001. For G001 the zeros
        // go in front, as the register tests show.
        QCOMPARE(grade->texto(2, 1), QStringLiteral("1230000000"));
        captura(w, QStringLiteral("frmCadFontes"));
        // The delete works on the current row. Choosing row 2 removes the manual source and leaves
        // the composed one.
        grade->defineLinhaAtual(2);
        clica(w, "cmdExcluir");
        QCOMPARE(grade->quantidadeLinhas(), 1);
    }

    void fontesEstaduaisSoListam()
    {
        prepara(QStringLiteral("G001"), QStringLiteral("201601"), {"Fontes"});
        frmCadFontes w;
        w.show();
        // isVisible is true only when the parents are visible too, so this check says something
        // only after w.show().
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("cmdGravar"))->isVisible());
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
        // Ticking the box brings back the save button that the state organisation starts without.
        // The handler runs inside setChecked, so the next line can check it at once.
        w.findChild<QCheckBox*>(QStringLiteral("ChkFontEst"))->setChecked(true);
        QVERIFY(w.findChild<QPushButton*>(QStringLiteral("cmdGravar"))->isVisible());
        // The code already has ten digits, so padding plays no part in this save.
        w.findChild<QLineEdit*>(QStringLiteral("lblDetCodigo"))
            ->setText(QStringLiteral("0100000000"));
        clica(w, "cmdGravar");
        QCOMPARE(w.findChild<Grade*>(QStringLiteral("GridAnexo"))->quantidadeLinhas(), 1);
    }

    void programasEProjetos()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto",
                 "tabAnexo14Movimento"});
        FrmClassProgramatica w;
        w.show();
        // Waits until the window is really on screen, so that the grid edits below don't race with
        // its first display.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* g = w.findChild<Grade*>(QStringLiteral("GridAnexo"));
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral("12")));
        // texto with one argument reads that column of the current row, here still the new one.
        // The code is padded to five digits on entry, before anything is saved.
        QCOMPARE(g->texto(1), QStringLiteral("00012"));
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("Educação")));
        // Saving also commits the row still being typed. Nothing else in the test closes the edit
        // before the count goes to 1.
        clica(w, "cmdGravar");
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT count(*) FROM ClassificacaoProgramaticaPrograma WHERE codigo = '00012'")),
            1);
        // Empty description: refused with its notice.
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral("13")));
        clica(w, "cmdGravar");
        QCOMPARE(textos().last(), QStringLiteral("Preencha Todos os Campos."));
        // Drops the refused row with code 00013, so that programme 00012 is the only one left for
        // the steps that follow.
        g->cancelaEdicao();
        // Projects of the programme, on the second tab.
        g->defineLinhaAtual(1);
        // The signal is emitted directly, which avoids working out a mouse position. It carries no
        // row, so the current row must be set first.
        Q_EMIT g->cliqueDuplo();
        auto* abas = w.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCOMPARE(abas->currentIndex(), 1);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblPrograma"))->text(),
                 QStringLiteral("00012  -  Educação"));
        auto* p = w.findChild<Grade*>(QStringLiteral("GridProjeto"));
        QVERIFY(digita(*p, Grade::LinhaNova, 1, QStringLiteral("7")));
        QVERIFY(digita(*p, Grade::LinhaNova, 2, QStringLiteral("Merenda")));
        // Command4 saves the project grid of the second tab, while cmdGravar above saved the
        // programme. The project code is padded like the programme's, 7 to 00007.
        clica(w, "Command4");
        QCOMPARE(p->quantidadeLinhas(), 1);
        QCOMPARE(p->texto(1, 1), QStringLiteral("00007"));
        captura(w, QStringLiteral("FrmClassProgramatica"));

        // The programme of a project that a commitment uses stays, with the project's text.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14Movimento "
                "(ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj) VALUES (?)"),
            {conta(QStringLiteral("SELECT idClassificacaoProgramaticaProjeto FROM "
                                  "ClassificacaoProgramaticaProjeto"))});
        abas->setCurrentIndex(0);
        g->defineLinhaAtual(1);
        // The answer must be queued before the click, since the question is asked and answered
        // while clica is still running.
        m_caixas->responde(Resposta::Sim); // "Confirma a Exclusão da Linha ?"
        clica(w, "cmdExcluir");
        QCOMPARE(textos().last(),
                 QStringLiteral("Impossível excluir, o programa tem o projeto/atividade 00007 - "
                                "Merenda já utilizado nos empenhos do Anexo 14"));
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM ClassificacaoProgramaticaPrograma")),
                 1);
        // With the commitment gone the same delete goes through, although project 00007 still
        // exists. A project blocks its programme only while a commitment uses it.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14Movimento"));
        g->defineLinhaAtual(1);
        m_caixas->responde(Resposta::Sim);
        clica(w, "cmdExcluir");
        QCOMPARE(g->quantidadeLinhas(), 0);
    }

    void unidades()
    {
        prepara(
            QStringLiteral("P001"), QStringLiteral("201602"),
            {"ClassificacaoInstitucionalOrgao", "ClassificacaoInstitucionalUnidadeOrcamentaria"});
        frmCadInstitucional w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* g = w.findChild<Grade*>(QStringLiteral("GridAnexo"));
        // Four characters are one short of the minimum, so atualiza returns false and the typed
        // row stays open with its text.
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral("0201")));
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("Secretaria")));
        QVERIFY(!g->atualiza());
        QCOMPARE(textos().last(),
                 QStringLiteral("A Classificação Institucional deve ter no mínimo 5 caracteres."));
        // "&Sair" with the row refused keeps the window and the row.
        clica(w, "cmdSair");
        QVERIFY(w.isVisible());
        QCOMPARE(g->texto(Grade::LinhaNova, 2), QStringLiteral("Secretaria"));
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral("020100")));
        QVERIFY(g->atualiza());
        QCOMPARE(g->quantidadeLinhas(), 1);
        captura(w, QStringLiteral("frmCadInstitucional"));
        // The unit table keeps the code without its first two digits, so 020100 is stored there as
        // 0100.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM ClassificacaoInstitucionalUnidadeOrcamentaria WHERE "
                     "codigo = '0100'")),
                 1);
    }

    void seletorNatureza()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"), {});
        frmAnexo1D_Codigo w;
        w.show();
        auto* cat = w.findChild<QComboBox*>(QStringLiteral("cmbCatEconom"));
        auto* grupo = w.findChild<QComboBox*>(QStringLiteral("cmbGrupoDesp"));
        auto* mod = w.findChild<QComboBox*>(QStringLiteral("cmbModalAplic"));
        auto* ele = w.findChild<QComboBox*>(QStringLiteral("cmbElemDesp"));
        auto* des = w.findChild<QComboBox*>(QStringLiteral("cmbDesdobrDesp"));
        // findText gives -1 when no entry starts with the prefix, and that would clear the combo.
        // The counts that follow would then expose the missing category.
        cat->setCurrentIndex(cat->findText(QStringLiteral("9 - "), Qt::MatchStartsWith));
        // All three counts are taken before a group is picked, so choosing category 9 alone must
        // narrow each of these combos to one entry.
        QCOMPARE(grupo->count(), 1);
        QCOMPARE(mod->count(), 1);
        QCOMPARE(ele->count(), 1);
        grupo->setCurrentIndex(0);
        mod->setCurrentIndex(0);
        ele->setCurrentIndex(0);
        // The last combo is left unchosen on purpose. OK must name that field and leave nCod
        // empty, so a caller can't pick up a partial code.
        clica(w, "cmdOk");
        QCOMPARE(textos().last(),
                 QStringLiteral("Por selecione um código no campo Desdobramento de Despesa."));
        QVERIFY(w.nCod.isEmpty());
        des->setCurrentIndex(0);
        captura(w, QStringLiteral("frmAnexo1D_Codigo"));
        clica(w, "cmdOk");
        // nCod joins the chosen codes without separators. Category 9 comes first and the only
        // entries of the other levels add the zeros.
        QCOMPARE(w.nCod, QStringLiteral("90000000"));
    }

    void seletorFuncional()
    {
        // This picker is opened without prepara, so the test must not depend on a particular
        // organisation or bimester.
        frmAnexo02_Codigo w;
        w.show();
        auto* f = w.findChild<QComboBox*>(QStringLiteral("cmbFuncao"));
        auto* s = w.findChild<QComboBox*>(QStringLiteral("cmbSubFuncao"));
        f->setCurrentIndex(f->findText(QStringLiteral("04 - "), Qt::MatchStartsWith));
        clica(w, "cmdOk");
        QCOMPARE(textos().last(), QStringLiteral("Por selecione um código no campo Sub-Função."));
        s->setCurrentIndex(s->findText(QStringLiteral("122 - "), Qt::MatchStartsWith));
        clica(w, "cmdOk");
        // The function 04 and the subfunction 122 are joined without a separator or padding,
        // giving 04122.
        QCOMPARE(w.nCod, QStringLiteral("04122"));
    }

    // Enter on the list picks the current row, in the source lookup as in the others.
    void enterEscolhe()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"Fontes", "FontesGovernoMunicipal", "ClassificacaoProgramaticaPrograma",
                 "ClassificacaoProgramaticaProjeto"});
        // The ids are fixed at 1 and 2 so that the link rows inserted next can refer to them
        // without a lookup.
        banco().executa(QStringLiteral(
            "INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, codigo, "
            "descricao) VALUES (1, '1001000000', 'Próprios'), (2, '1002000000', 'Vinculados')"));
        banco().executa(QStringLiteral(
            "INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
            "VALUES ('201602', 1), ('201602', 2)"));
        banco().executa(QStringLiteral(
            "INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, "
            "bimestre_referencia, codigo, descricao) VALUES (1, '201602', '00001', 'P')"));
        banco().executa(QStringLiteral(
            "INSERT INTO ClassificacaoProgramaticaProjeto (bimestre_referencia, "
            "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, codigo, descricao) "
            "VALUES ('201602', 1, '02001', 'Merenda')"));
        // Shows the window, presses Enter on the given row and returns the emitted pair with the
        // window's visibility. A false visibility proves that Enter also closed the window.
        const auto enter = [](JanelaConsulta& w, int linha) {
            w.show();
            auto* g = w.findChild<Grade*>(QStringLiteral("GridEX1"));
            g->setFocus();
            g->defineLinhaAtual(linha);
            QStringList escolha;
            connect(&w, &JanelaConsulta::escolha, &w, [&](const QString& a, const QString& b) {
                escolha = {a, b};
            });
            // The key goes to the grid itself and not to the dialog, so this covers the grid's own
            // handling of Enter. The signal must be connected by now.
            QTest::keyClick(g, Qt::Key_Return);
            return std::pair{escolha, w.isVisible()};
        };
        frmAnexo01_Fonte fonte;
        QCOMPARE(enter(fonte, 2), std::pair(QStringList{"1002000000", "Vinculados"}, false));
        QCOMPARE(fonte.result(), int(QDialog::Accepted));
        frmAnexo01_Programatica programatica;
        // Through the base signal this window reports the programme code and the project code. The
        // source lookup reports a code and its description.
        QCOMPARE(enter(programatica, 1), std::pair(QStringList{"00001", "02001"}, false));
    }

    void consultaProgramas()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto"});
        // These codes have four digits and go in by SQL, so nothing pads them. The lookup must
        // give them back as stored, which the last check confirms.
        banco().executa(QStringLiteral(
            "INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, "
            "bimestre_referencia, codigo, descricao) VALUES (1, '201602', '0001', 'P')"));
        banco().executa(QStringLiteral(
            "INSERT INTO ClassificacaoProgramaticaProjeto (bimestre_referencia, "
            "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, codigo, descricao) "
            "VALUES ('201602', 1, '2001', 'Merenda')"));
        frmAnexo01_Programatica w;
        QStringList escolha;
        // This signal adds the project's description as a third value, which the two-value escolha
        // of the base class has no room for.
        connect(&w, &frmAnexo01_Programatica::escolhaProjeto, this,
                [&](const QString& a, const QString& b, const QString& c) {
                    escolha = {a, b, c};
                });
        w.show();
        auto* g = w.findChild<Grade*>(QStringLiteral("GridEX1"));
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->texto(1, 3), QStringLiteral("Merenda"));
        // 99 doesn't match project 2001, so the search empties the grid. cmdNovo then drops the
        // filter and the row comes back.
        w.findChild<QLineEdit*>(QStringLiteral("txtCodProjeto"))->setText(QStringLiteral("99"));
        clica(w, "cmdConsultar");
        QCOMPARE(g->quantidadeLinhas(), 0);
        clica(w, "cmdNovo");
        QCOMPARE(g->quantidadeLinhas(), 1);
        captura(w, QStringLiteral("frmAnexo01_Programatica"));
        // OK returns the current row, so one has to be chosen after the grid was filled again.
        g->defineLinhaAtual(1);
        clica(w, "cmdOk");
        QCOMPARE(escolha, (QStringList{"0001", "2001", "Merenda"}));
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output must be included after it. The
// included name has to follow the name of this source file.
VADU_TESTE_JANELAS(TesteJanelasClassificacao)
#include "tst_janelasclassificacao.moc"
