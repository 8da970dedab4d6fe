/*
 * Drives the persons window through its named controls and compares the grid, the message boxes
 * and the rows of Pessoa after each action. The program folder, its test body and a local HTTP
 * server are created once for the whole run, while each test works inside its own transaction on
 * an emptied Pessoa table. A test puts in the rows it wants listed, opens the window with abre(),
 * and only then uses the control helpers, which search the window opened last. Questions are
 * answered through the message recorder, and the re-import talks to the local server in place of
 * the court's API.
 */
#include "config/ui/frmPessoa.h"
#include "platform/Banco.h"
#include "platform/Desktop.h"
#include "platform/ui/Grade.h"
#include "provisioning/Api.h"
#include "shell/Estado.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/ServidorHttp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

Banco banco()
{
    return Estado().BancoOrgao;
}
// The message texts break lines with a carriage return alone, so the expected texts are joined
// with it.
const QChar CR = QLatin1Char('\r');

// Inserts a person directly, without the window's checks. The types are 0 for CPF, 1 for CNPJ, 2
// for a foreign individual and 3 for a foreign company. The returned id lets a test refer to the
// person from an annex table.
qint64 pessoa(const QString& numero, int tipo, const QString& nome, bool deletado = false,
              bool ordenador = false)
{
    banco().executa(QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                                   "idTipoDocumentoIdentificador, Nome, Deletado, "
                                   "PessoaOrdenador) VALUES (?, ?, ?, ?, ?)"),
                    {numero, tipo, nome, deletado ? 1 : 0, ordenador ? 1 : 0});
    // Relies on this second banco() reaching the same connection as the insert above, as the last
    // id belongs to a connection.
    return banco().ultimoId();
}

// The condition is put into the SQL as it stands; the default "1 = 1" takes all rows, including
// persons marked as deleted. Sorting by name makes the result independent of the order of
// insertion.
QStringList nomesGuardados(const QString& onde = QStringLiteral("1 = 1"))
{
    QStringList r;
    for (Consulta c = banco().consulta(QStringLiteral("SELECT Nome FROM Pessoa WHERE ") + onde +
                                       QStringLiteral(" ORDER BY Nome"));
         !c.eof(); c.proximo())
        r << c.texto(0);
    return r;
}

} // namespace

class TesteFrmPessoa : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    // Optional, so that a transaction can be started in init() and ended in cleanup() while the
    // test object itself lives through the whole run.
    std::optional<Transacao> m_transacao;
    // The window under test; null until abre() is called, and controle() must not be used before
    // that.
    std::unique_ptr<frmPessoa> m_janela;
    QList<QUrl> m_abertos;
    // The opener in place before the run, put back by cleanupTestCase().
    Desktop::Abridor m_abridorAnterior;
    // init() clears only the requests it has recorded; each re-import test defines the answer it
    // needs.
    std::unique_ptr<ServidorHttp> m_servidor;

    // Replaces any window opened before. The window is made active by hand because focus is only
    // reported inside an active window, and recusasDaGravacao checks which field has it.
    frmPessoa& abre()
    {
        m_janela = std::make_unique<frmPessoa>();
        m_janela->show();
        QApplication::setActiveWindow(m_janela.get());
        return *m_janela;
    }
    // Stops the whole run when the name is unknown, so the other helpers can use the result
    // without a null check.
    template <typename T> T* controle(const char* nome)
    {
        auto* c = m_janela->findChild<T*>(QString::fromLatin1(nome));
        if (!c) qFatal("control %s missing", nome);
        return c;
    }
    Grade* grade() { return controle<Grade>("GridOrgaos"); }
    QComboBox* tipo() { return controle<QComboBox>("cmbtipoDocumentoIdentificador"); }
    QLineEdit* numero() { return controle<QLineEdit>("txtNumeroDocumentoIdentificador"); }
    QLineEdit* nome() { return controle<QLineEdit>("txtNome"); }
    QCheckBox* ordenador() { return controle<QCheckBox>("CheckOrdenador"); }
    void clica(const char* nomeBotao)
    {
        QTest::mouseClick(controle<QPushButton>(nomeBotao), Qt::LeftButton);
    }
    // A choice of the user in the type list.
    void escolheTipo(int indice)
    {
        tipo()->setCurrentIndex(indice);
        Q_EMIT tipo()->activated(indice);
    }
    void clicaLinha(int linha)
    {
        const QRect r = grade()->visualRect(grade()->model()->index(linha - 1, 0));
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(grade()->linhaAtual(), linha);
    }
    // Column 3 holds the name; the texts come in the order shown, so comparisons also check the
    // sorting.
    QStringList nomesListados()
    {
        QStringList r;
        for (int l = 1; l <= grade()->quantidadeLinhas(); ++l)
            r << grade()->texto(l, 3);
        return r;
    }
    // One "title|text" string per box, for example "Atenção|Confirma a Exclusão da Linha ?", so a
    // single comparison checks the number, order, title and text of the boxes.
    QStringList caixas() const
    {
        QStringList r;
        for (const Caixa& c : m_msg->caixas)
            r << c.titulo + QLatin1Char('|') + c.texto;
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
        m_msg = std::make_unique<MensagensGravadas>();
        m_abridorAnterior = Desktop::InstalaAbridor([this](const QUrl& u) {
            m_abertos << u;
            return true;
        });
        // The court's API, answering the Annex 42 call of the re-import.
        m_servidor = std::make_unique<ServidorHttp>();
        // Points the window's API calls to the local server, whose base address is known only once
        // it has been created.
        m_programa->defineConfiguracao(ChaveServidorApi, m_servidor->base().toString());
        m_programa->defineConfiguracao(ChaveTempoLimiteApi, QStringLiteral("2000"));
    }
    // The opener goes first because it captures this object; the program folder goes last, after
    // what was set up on top of it.
    void cleanupTestCase()
    {
        Desktop::InstalaAbridor(m_abridorAnterior);
        m_servidor.reset();
        m_msg.reset();
        m_programa.reset();
    }
    void init()
    {
        // The transaction starts before the DELETE, so that emptying the table is part of it too.
        m_transacao.emplace(banco());
        banco().executa(QStringLiteral("DELETE FROM Pessoa"));
        // Also drops answers a former test may have left unused.
        m_msg->limpa();
        m_abertos.clear();
        m_servidor->pedidos.clear();
    }

    // Goes through the three answers to the question asked on closing with unsaved input: Cancel
    // keeps the window, Yes tries to save, No discards.
    void pessoaDigitadaPerguntaAoFechar()
    {
        abre();
        escolheTipo(Pessoas::CPF);
        QTest::keyClicks(nome(), QStringLiteral("MARIA"));
        m_msg->limpa();
        // Cancelar: the window stays, with what was typed.
        m_msg->responde(Resposta::Cancelar);
        clica("cmdFechar");
        QCOMPARE(m_msg->caixas.size(), 1);
        QCOMPARE(m_msg->ultima().botoes, Botoes::SimNaoCancelar);
        QVERIFY(m_janela->isVisible());
        QCOMPARE(nome()->text(), QStringLiteral("MARIA"));
        // Sim: the record is checked and refused (no number), so the window stays.
        m_msg->responde(Resposta::Sim);
        clica("cmdFechar");
        // Only a successful save would let the window close; the refused one leaves the input
        // there to be corrected.
        QVERIFY(m_janela->isVisible());
        // Não: dropped, the window closes.
        m_msg->limpa();
        m_msg->responde(Resposta::Nao);
        clica("cmdFechar");
        QCOMPARE(m_msg->caixas.size(), 1);
        QVERIFY(!m_janela->isVisible());
        // A window with nothing typed closes without a question.
        abre();
        m_msg->limpa();
        clica("cmdFechar");
        QVERIFY(m_msg->caixas.isEmpty());
        QVERIFY(!m_janela->isVisible());
    }
    // The window is destroyed while the transaction is still open, and the transaction is ended
    // after it. No step here commits it.
    void cleanup()
    {
        m_janela.reset();
        m_transacao.reset();
    }

    void abreComAsPessoasAtivas()
    {
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("CARLOS"), false, true);
        // Marked as deleted, so it must be missing from the list the window opens with.
        pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("REMOVIDA"), true);
        pessoa(QStringLiteral("PJ-00000000001"), 3, QStringLiteral("ACME"));
        abre();
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Pessoa"));
        // Sorted by name: ACME stands before CARLOS although it was inserted last.
        QCOMPARE(nomesListados(), (QStringList{"ACME", "CARLOS"}));
        QCOMPARE(grade()->quantidadeColunas(), 6);
        QCOMPARE(grade()->coluna(2).titulo, QStringLiteral("Tipo Documento Identificador"));
        // isColumnHidden() counts from 0 while coluna(), texto() and valor() count from 1, so the
        // hidden columns are 4 and 5 of the grid's own count.
        QVERIFY(grade()->isColumnHidden(3) && grade()->isColumnHidden(4));
        QVERIFY(grade()->coluna(6).caixaMarcacao);
        QCOMPARE(grade()->texto(1, 2), QStringLiteral("Pessoa Jurídica Estrangeira"));
        QCOMPARE(grade()->valor(2, 6).toBool(), true);
        // No type is chosen at first, which is why the check box below is still closed; it opens
        // for type 0, the CPF.
        QCOMPARE(tipo()->currentIndex(), -1);
        QCOMPARE(tipo()->count(), 4);
        QCOMPARE(tipo()->itemText(2), QStringLiteral("2 - Pessoa Física Estrangeira"));
        QVERIFY(!ordenador()->isEnabled());
        QCOMPARE(controle<QPushButton>("cmdExcluir")->toolTip(),
                 QStringLiteral("Excluir linha selecionada."));
        QVERIFY(m_msg->caixas.isEmpty());
    }

    void tipoEstrangeiroGeraONumero()
    {
        // Persons marked as deleted still count for the numbering: with PF-00000000004 taken by
        // one, the next number offered is 5, so no number is given twice.
        pessoa(QStringLiteral("PF-00000000004"), 2, QStringLiteral("REMOVIDO"), true);
        abre();
        escolheTipo(0);
        QVERIFY(ordenador()->isEnabled());
        ordenador()->setChecked(true);
        escolheTipo(2);
        QCOMPARE(numero()->text(), QStringLiteral("PF-00000000005"));
        QVERIFY(!numero()->isEnabled());
        // Choosing a foreign type clears the mark as well as closing the box, so a mark set under
        // the CPF type cannot be saved with the new type.
        QVERIFY(!ordenador()->isChecked());
        QVERIFY(!ordenador()->isEnabled());
        escolheTipo(3);
        // Each prefix has its own sequence: no PJ number is stored, so this one starts at 1.
        QCOMPARE(numero()->text(), QStringLiteral("PJ-00000000001"));
        // Back to a Brazilian type: the number made here goes, the field opens.
        escolheTipo(1);
        QVERIFY(numero()->isEnabled());
        QCOMPARE(numero()->text(), QString());
        QVERIFY(!ordenador()->isEnabled());
        // A number set in the field survives a change of type, unlike one the window made, which
        // was removed just above.
        numero()->setText(QStringLiteral("11222333000181"));
        escolheTipo(0);
        QCOMPARE(numero()->text(), QStringLiteral("11222333000181"));
    }

    void gravaEAtualizaAMesmaPessoa()
    {
        abre();
        escolheTipo(0);
        QTest::keyClicks(numero(), QStringLiteral("111.444.777-35"));
        nome()->setText(QStringLiteral("josé da silva"));
        ordenador()->setChecked(true);
        clica("cmdGravar");
        QCOMPARE(caixas(), QStringList{"VADU Coleta 2016|Informações registradas com sucesso."});
        QCOMPARE(m_msg->ultima().icone, Icone::Informacao);
        // The name is put in capitals, accented letters included, while the field keeps it as it
        // was typed.
        QCOMPARE(nomesListados(), QStringList{"JOSÉ DA SILVA"});
        QCOMPARE(grade()->texto(1, 1), QStringLiteral("111.444.777-35"));
        QCOMPARE(grade()->valor(1, 6).toBool(), true);
        // The fields stay: a second save corrects the same person, also without punctuation.
        QCOMPARE(nome()->text(), QStringLiteral("josé da silva"));
        nome()->setText(QStringLiteral("José da Silva Filho"));
        numero()->setText(QStringLiteral("11144477735"));
        clica("cmdGravar");
        // Still one row: the CPF without punctuation was recognised as the one saved with it, so
        // the second save updated the person instead of adding another.
        QCOMPARE(nomesGuardados(), QStringList{"JOSÉ DA SILVA FILHO"});
    }

    void gravaEstrangeiro()
    {
        abre();
        escolheTipo(2);
        nome()->setText(QStringLiteral("John Smith"));
        clica("cmdGravar");
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM Pessoa"));
        QCOMPARE(c.texto(QStringLiteral("numeroDocumentoIdentificador")),
                 QStringLiteral("PF-00000000001"));
        QCOMPARE(c.inteiro(QStringLiteral("idTipoDocumentoIdentificador")), 2);
        // The number is stored now: the next foreign person gets the next one.
        escolheTipo(2);
        // Choosing the type again asks for a new number, and the one just saved now counts as
        // taken.
        QCOMPARE(numero()->text(), QStringLiteral("PF-00000000002"));
    }

    // A number the window made never updates a stored person: a short number of
    // the prefix ("PF-7", which the person import takes) counts by its value, and a
    // number taken meanwhile is refused aloud and the next one offered.
    void numeroGeradoNuncaAtualizaOutraPessoa()
    {
        pessoa(QStringLiteral("PF-00000000001"), 2, QStringLiteral("MARIE"));
        // By value this is 7, so the highest PF number is 7 and the window offers 8. Comparing the
        // numbers as text would not give their numeric order.
        pessoa(QStringLiteral("PF-7"), 2, QStringLiteral("ANNE"));
        abre();
        escolheTipo(2);
        QCOMPARE(numero()->text(), QStringLiteral("PF-00000000008"));
        // Stored by another way while the window is open.
        pessoa(QStringLiteral("PF-00000000008"), 2, QStringLiteral("PAUL"));
        nome()->setText(QStringLiteral("John Smith"));
        clica("cmdGravar");
        QCOMPARE(caixas(),
                 QStringList{QStringLiteral("Erro|Impossível gravar: ") + CR +
                             QStringLiteral("O número PF-00000000008 já pertence a outra pessoa "
                                            "do cadastro. Um novo número foi gerado: grave "
                                            "novamente.")});
        // The refused save neither added John Smith nor changed PAUL, who holds the number.
        QCOMPARE(nomesGuardados(), (QStringList{"ANNE", "MARIE", "PAUL"}));
        QCOMPARE(numero()->text(), QStringLiteral("PF-00000000009"));
        // The name and type are still in the fields, so saving again with the new number is
        // enough.
        clica("cmdGravar");
        QCOMPARE(m_msg->ultima().texto, QStringLiteral("Informações registradas com sucesso."));
        QCOMPARE(nomesGuardados(QStringLiteral("numeroDocumentoIdentificador = 'PF-00000000009'")),
                 QStringList{"JOHN SMITH"});
        QCOMPARE(nomesGuardados(), (QStringList{"ANNE", "JOHN SMITH", "MARIE", "PAUL"}));
    }

    // Each row spoils one field and leaves the others valid, so exactly one refusal can come. The
    // last column names the control that must have the focus afterwards.
    void recusasDaGravacao_data()
    {
        QTest::addColumn<int>("tipoEscolhido");
        QTest::addColumn<QString>("numeroDigitado");
        QTest::addColumn<QString>("nomeDigitado");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("foco");
        // The name is a single space, which counts as empty.
        QTest::newRow("name") << 0 << "11144477735"
                              << " "
                              << "O campo 'Nome' não pode estar vazio."
                              << "txtNome";
        // -1 means that no type is chosen. The focus is then expected in the number field, not in
        // the type list.
        QTest::newRow("type") << -1 << "11144477735"
                              << "Ana"
                              << "O campo 'Tipo de Documento de Identificação' não pode estar "
                                 "vazio."
                              << "txtNumeroDocumentoIdentificador";
        QTest::newRow("number") << 0 << ""
                                << "Ana"
                                << "O campo 'Númerdo do Documento de Identificação'  não pode "
                                   "estar vazio."
                                << "txtNumeroDocumentoIdentificador";
        // The check digits for 123456789 are 09, so a number ending in 00 is refused.
        QTest::newRow("CPF") << 0 << "12345678900"
                             << "Ana"
                             << "Número do CPF é inválido."
                             << "txtNumeroDocumentoIdentificador";
        // The check digits for 112223330001 are 81, the ending used in the other tests, so 00 is
        // refused.
        QTest::newRow("CNPJ") << 1 << "11222333000100"
                              << "Ana"
                              << "Número do CNPJ é inválido."
                              << "txtNumeroDocumentoIdentificador";
    }
    void recusasDaGravacao()
    {
        QFETCH(int, tipoEscolhido);
        QFETCH(QString, numeroDigitado);
        QFETCH(QString, nomeDigitado);
        QFETCH(QString, recusa);
        QFETCH(QString, foco);
        abre();
        if (tipoEscolhido >= 0) escolheTipo(tipoEscolhido);
        numero()->setText(numeroDigitado);
        nome()->setText(nomeDigitado);
        clica("cmdGravar");
        QCOMPARE(caixas(), QStringList{QStringLiteral("Erro|Impossível gravar: ") + CR + recusa});
        QCOMPARE(m_msg->ultima().icone, Icone::Informacao);
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        // A refusal must leave the table as empty as init() made it.
        QVERIFY(nomesGuardados().isEmpty());
    }

    // Clicking a line loads the person into the fields, which then follow the rules of its type: a
    // foreign number is locked, a CPF can be edited and opens the check box.
    void cliqueNaLinhaPreencheOsCampos()
    {
        pessoa(QStringLiteral("PF-00000000009"), 2, QStringLiteral("ANNE"));
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("BETO"), false, true);
        abre();
        escolheTipo(3); // a number is offered, then a stored person is shown
        clicaLinha(1);
        // The stored number replaces the PJ number offered a moment before.
        QCOMPARE(numero()->text(), QStringLiteral("PF-00000000009"));
        QCOMPARE(nome()->text(), QStringLiteral("ANNE"));
        QCOMPARE(tipo()->currentIndex(), 2);
        QVERIFY(!numero()->isEnabled());
        QVERIFY(!ordenador()->isEnabled());
        clicaLinha(2);
        QCOMPARE(numero()->text(), QStringLiteral("11144477735"));
        QCOMPARE(tipo()->currentIndex(), 0);
        QVERIFY(numero()->isEnabled());
        QVERIFY(ordenador()->isEnabled());
        QVERIFY(ordenador()->isChecked());
        // Saving the shown foreign person updates it, with no new number.
        clicaLinha(1);
        nome()->setText(QStringLiteral("Anne Marie"));
        clica("cmdGravar");
        // Two rows remain: a number that came from a stored person updates that person, whereas a
        // generated one that is already taken is refused, as numeroGeradoNuncaAtualizaOutraPessoa
        // shows.
        QCOMPARE(nomesGuardados(), (QStringList{"ANNE MARIE", "BETO"}));
    }

    // The opening list leaves out persons marked as deleted, but a search and the list after
    // clearing include them.
    void buscarELimparListamRemovidos()
    {
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("MARIA ATIVA"));
        pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("MARIA REMOVIDA"), true);
        pessoa(QStringLiteral("PF-00000000001"), 2, QStringLiteral("MARIE"));
        pessoa(QStringLiteral("11222333000181"), 1, QStringLiteral("OUTRA"));
        abre();
        QCOMPARE(nomesListados().size(), 3);
        // Nothing filled in: nothing happens.
        grade()->defineQuantidadeLinhas(0);
        clica("cmdBuscar");
        QCOMPARE(grade()->quantidadeLinhas(), 0);
        nome()->setText(QStringLiteral("mari"));
        clica("cmdBuscar");
        // The search finds part of a name and ignores case, so "mari" matches the three names.
        QCOMPARE(nomesListados(), (QStringList{"MARIA ATIVA", "MARIA REMOVIDA", "MARIE"}));
        // A number just offered for a foreign type is no filter.
        escolheTipo(2);
        clica("cmdBuscar");
        QCOMPARE(nomesListados(), QStringList{"MARIE"});
        nome()->setText(QStringLiteral("ninguém"));
        clica("cmdBuscar");
        QCOMPARE(grade()->quantidadeLinhas(), 0);
        clica("cmdLimpar");
        QCOMPARE(nome()->text(), QString());
        QCOMPARE(numero()->text(), QString());
        // Clearing leaves type 0 chosen, not the -1 of a newly opened window.
        QCOMPARE(tipo()->currentIndex(), 0);
        QVERIFY(numero()->isEnabled());
        QCOMPARE(nomesListados(), (QStringList{"MARIA ATIVA", "MARIA REMOVIDA", "MARIE", "OUTRA"}));
        QVERIFY(m_msg->caixas.isEmpty());
    }

    // Checks both answers to the question, and both ways to ask for a deletion: the button and
    // Ctrl+Delete in the grid.
    void excluiComConfirmacao()
    {
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("ANA"));
        pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("BIA"));
        abre();
        clicaLinha(1);
        m_msg->responde(Resposta::Nao);
        clica("cmdExcluir");
        QCOMPARE(caixas(), QStringList{"Atenção|Confirma a Exclusão da Linha ?"});
        QCOMPARE(nomesListados(), (QStringList{"ANA", "BIA"}));
        m_msg->limpa();
        // No answer is set after limpa(), and the recorder then lets the question through as
        // confirmed.
        clica("cmdExcluir");
        QCOMPARE(caixas(), (QStringList{"Atenção|Confirma a Exclusão da Linha ?",
                                        "VADU Coleta 2016|Usuário excluído com sucesso."}));
        QCOMPARE(nomesListados(), QStringList{"BIA"});
        // Only marked: the row stays in the register.
        QCOMPARE(nomesGuardados(QStringLiteral("Deletado = 1")), QStringList{"ANA"});
        // The list's delete key goes the same way.
        clicaLinha(1);
        m_msg->limpa();
        QTest::keyClick(grade(), Qt::Key_Delete, Qt::ControlModifier);
        // The question and the success message, the same two boxes as with the button.
        QCOMPARE(m_msg->caixas.size(), 2);
        QCOMPARE(grade()->quantidadeLinhas(), 0);
    }

    void pessoaUsadaNaoEExcluida()
    {
        const qint64 id = pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("CREDOR"));
        // The payment row refers to the person as creditor, which is enough to block the deletion.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, "
                                       "Pessoa_idPessoa_credor) VALUES (1, ?)"),
                        {id});
        abre();
        clicaLinha(1);
        clica("cmdExcluir");
        // The refusal is the only box: the use of the person is checked before any confirmation is
        // asked.
        QCOMPARE(caixas(), QStringList{QStringLiteral("Erro|Impossível Excluir: ") + CR +
                                       "A pessoa consta de registros dos anexos e não pode ser "
                                       "excluída."});
        QCOMPARE(nomesListados(), QStringList{"CREDOR"});
        QCOMPARE(nomesGuardados(QStringLiteral("Deletado = 0")), QStringList{"CREDOR"});
    }

    void relatorioHTML()
    {
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("ANA"));
        abre();
        // The program folder is shared by all the tests here, so an earlier report is removed
        // first; the file read below must come from this click.
        QFile::remove(m_programa->caminho(QStringLiteral("RelatoriosGerados/RelatorioPessoa.htm")));
        clica("cmdRelatorioHTML");
        QCOMPARE(m_abertos.size(), 1);
        const QString caminho = m_abertos[0].toLocalFile();
        QCOMPARE(caminho,
                 m_programa->caminho(QStringLiteral("RelatoriosGerados/RelatorioPessoa.htm")));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Quantidade de Pessoas: 1"));
        QVERIFY(m_msg->caixas.isEmpty());
    }

    // A re-import drops persons that no annex uses, keeps those in use and brings in the court's.
    // It is first declined, then confirmed.
    void reimportar()
    {
        const qint64 usada = pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("USADA"));
        pessoa(QStringLiteral("39053344705"), 0, QStringLiteral("DIGITADA"));
        // This contract row makes USADA a person in use; DIGITADA has no such row.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo13Contratos (Pessoa_idPessoa) "
                                       "VALUES (?)"),
                        {usada});
        // One unit with one responsible person gives two persons to import: the unit by its CNPJ
        // and the person by the CPF.
        m_servidor->define(QStringLiteral("/anexo42"), 200,
                           "{\"status\":200,\"obj\":[{\"cnpj\":\"11222333000181\",\"nomeUnidade\":"
                           "\"PREFEITURA\",\"responsaveis\":[{\"cpf\":\"52998224725\",\"nome\":"
                           "\"DO ANEXO 42\",\"idFuncao\":1,\"id\":7,\"funcao\":\"Prefeito\"}],"
                           "\"unidadesOrcamentarias\":null}]}");
        abre();
        m_msg->responde(Resposta::Nao);
        clica("cmdReImport");
        // The question comes before the call: after a No, the server has seen no request.
        QVERIFY(m_servidor->pedidos.isEmpty());
        QCOMPARE(m_msg->caixas.size(), 1);
        const Caixa pergunta = m_msg->caixas[0];
        QCOMPARE(pergunta.titulo, QStringLiteral("Confirmação de Exclusão de Dados"));
        QCOMPARE(pergunta.texto, QStringLiteral(" A reimportação de dados implicará na exclusão de "
                                                "todas as alterações feitas até o momento.") +
                                     CR + QStringLiteral(" Deseja continuar assim mesmo ?"));
        QCOMPARE(pergunta.icone, Icone::Exclamacao);
        QCOMPARE(pergunta.botoes, Botoes::SimNao);
        QCOMPARE(nomesGuardados().size(), 2);
        m_msg->limpa();
        clica("cmdReImport");
        QCOMPARE(m_servidor->pedidos,
                 QStringList{QStringLiteral("/anexo42?orgao=PMTESTE&dataAtualizacao=")});
        // Only the question: a successful re-import adds no message of its own.
        QCOMPARE(m_msg->caixas.size(), 1);
        // The person typed in and not used is gone; the court's persons came in.
        QCOMPARE(nomesGuardados(), (QStringList{"DO ANEXO 42", "PREFEITURA", "USADA"}));
        // The grid was loaded again after the import, without the window being reopened.
        QCOMPARE(nomesListados(), (QStringList{"DO ANEXO 42", "PREFEITURA", "USADA"}));
    }

    void reimportarQueFalhaNadaExclui()
    {
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("DIGITADA"));
        // The server answers with an error, so there is nothing to import.
        m_servidor->define(QStringLiteral("/anexo42"), 500, "{\"status\":500}");
        abre();
        clica("cmdReImport");
        QCOMPARE(m_servidor->pedidos.size(), 1);
        // The question, confirmed by default, and then the error.
        QCOMPARE(m_msg->caixas.size(), 2);
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m_msg->ultima().texto,
                 QStringLiteral("Não foi possível obter os dados do Anexo 42 pela API.") + CR +
                     QStringLiteral("Nenhuma pessoa foi excluída do cadastro."));
        // DIGITADA is used by no annex, so a successful re-import would have removed it. It is
        // still there, which shows that a failed call costs no data.
        QCOMPARE(nomesGuardados(), QStringList{"DIGITADA"});
        QCOMPARE(nomesListados(), QStringList{"DIGITADA"});
    }
};

VADU_TESTE_JANELAS(TesteFrmPessoa)
#include "tst_frmpessoa.moc"
