// The Annex 13 window through its named controls: contracts of every period
// (those of other periods grey but changeable), the person picked from the
// register, the amendments of the chosen contract, the row checks and the
// deletes that are refused while something hangs on the row.
#include "annexes/annex13/Anexo13.h"
#include "annexes/annex13/ui/RegistraJanelasAnexo13.h"
#include "annexes/annex13/ui/frmAnexo13.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "platform/ui/Janelas.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using Anexo13::ColAditivo;
using Anexo13::ColContrato;

class TesteJanelaAnexo13 : public QObject, CorpoTeste
{
    Q_OBJECT

    qint64 m_pessoa = 0;

    static std::unique_ptr<frmAnexo13> abre()
    {
        auto j = std::make_unique<frmAnexo13>(SessaoAtual());
        j->show();
        return j;
    }
    static Grade* contratos(frmAnexo13& j)
    {
        return j.findChild<Grade*>(QStringLiteral("GridContrato"));
    }
    static Grade* aditivos(frmAnexo13& j)
    {
        return j.findChild<Grade*>(QStringLiteral("GridAditivo"));
    }
    static QTabWidget* abas(frmAnexo13& j)
    {
        return j.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    }

    static qint64 contrato(const char* bim, const char* numero, qint64 pessoa)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo13Contratos (BimReferencia, NumeroProcessoDespesa, "
                "NumeroReciboAnexo38, NumeroContrato, ValorContrato, InicioVigencia, "
                "TerminoVigencia, DataAssinatura, DataPublicacao, Pessoa_idPessoa) VALUES "
                "(?, '00000000000000000001', '00000000000001', ?, 0, '2016-01-01', "
                "'2016-12-31', '2016-01-01', '2016-01-02', ?)"),
            {QString::fromLatin1(bim), QString::fromLatin1(numero), pessoa});
        return banco().ultimoId();
    }
    static void aditivo(qint64 idContrato, const char* bim, const char* termo)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia, NumeroTermo, "
                "Objetivo, FundamentoLegal, Valor) VALUES (?, ?, ?, 'PRAZO', '56', 0)"),
            {idContrato, QString::fromLatin1(bim), QString::fromLatin1(termo)});
    }
    // Types a whole contract on the new-row line, but its person.
    static void digitaContrato(Grade& g, const char* numero)
    {
        const std::pair<ColContrato, const char*> celulas[] = {
            {ColContrato::Processo, "123"},          {ColContrato::Numero, numero},
            {ColContrato::Valor, "2.500,75"},        {ColContrato::Inicio, "01/03/2016"},
            {ColContrato::Termino, "31/12/2016"},    {ColContrato::Assinatura, "01/03/2016"},
            {ColContrato::Publicacao, "02/03/2016"},
        };
        for (const auto& [coluna, texto] : celulas)
            QVERIFY(digita(g, Grade::LinhaNova, int(coluna), QString::fromUtf8(texto)));
    }
    // Picks the register's first person for the new-row line.
    static void escolhePessoa(Grade& g)
    {
        Janelas::InstalaExibidorModal([](QDialog& d) {
            JanelaTeste::clica(d, "cmdConsultar");
            Grade* lista = d.findChild<Grade*>(QStringLiteral("GridOrgaos"));
            if (!lista || !lista->defineLinhaAtual(1)) return 0;
            Q_EMIT lista->cliqueDuplo();
            return d.result();
        });
        botao(g, Grade::LinhaNova, int(ColContrato::Pessoa));
    }
    static QStringList linhasDoBanco(const QString& sql)
    {
        QStringList r;
        for (Consulta c = banco().consulta(sql); !c.eof(); c.proximo())
            r << c.texto(0);
        return r;
    }
    // Types a whole amendment on the new-row line.
    static void digitaAditivo(Grade& a, const char* termo)
    {
        const std::pair<ColAditivo, const char*> celulas[] = {
            {ColAditivo::Termo, termo},
            {ColAditivo::Objetivo, "VALOR"},
            {ColAditivo::Fundamento, "56"},
            {ColAditivo::Valor, "10"},
        };
        for (const auto& [coluna, texto] : celulas)
            QVERIFY(digita(a, Grade::LinhaNova, int(coluna), QString::fromUtf8(texto)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        banco().executa(QStringLiteral("DELETE FROM Pessoa"));
        banco().executa(QStringLiteral(
            "INSERT INTO Pessoa (numeroDocumentoIdentificador, "
            "idTipoDocumentoIdentificador, Nome) VALUES ('11222333000181', 2, 'ACME')"));
        m_pessoa = banco().ultimoId();
    }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo13Contratos", "tabAnexo13Aditivos"});
    }
    void cleanup() { Janelas::InstalaExibidorModal({}); }

    void registrada()
    {
        RegistraJanelasAnexo13();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo13")));
    }

    // Every period is listed, the latest first; a change of an earlier one keeps its period.
    void listaTodosOsPeriodos()
    {
        contrato("201601", "ANTIGO", m_pessoa);
        contrato("201603", "ATUAL", m_pessoa);
        auto j = abre();
        Grade* g = contratos(*j);
        QCOMPARE(g->quantidadeLinhas(), 2);
        QCOMPARE(g->texto(1, ColContrato::Numero), QStringLiteral("ATUAL"));
        QCOMPARE(g->texto(2, ColContrato::Numero), QStringLiteral("ANTIGO"));
        QCOMPARE(g->texto(2, ColContrato::Pessoa), QStringLiteral("ACME (11222333000181)"));
        QVERIFY(digita(*g, 2, int(ColContrato::Numero), QStringLiteral("MUDADO")));
        QVERIFY(g->defineLinhaAtual(1));
        QCOMPARE(textos(), QStringList());
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT BimReferencia FROM tabAnexo13Contratos WHERE "
                                             "NumeroContrato = 'MUDADO'"))
                     .toString(),
                 QStringLiteral("201601"));
    }

    // A new contract needs its person; picked from the register it is stored
    // under the database's own key, padded and typed.
    void incluiComPessoa()
    {
        auto j = abre();
        Grade* g = contratos(*j);
        digitaContrato(*g, "C-1");
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Pessoa não selecionado.")});
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Contratos")), 0);

        escolhePessoa(*g);
        QCOMPARE(g->texto(Grade::LinhaNova, ColContrato::Pessoa),
                 QStringLiteral("ACME (11222333000181)"));
        clica(*j, "cmdGravar");
        QCOMPARE(
            conta(QStringLiteral(
                      "SELECT count(*) FROM tabAnexo13Contratos WHERE BimReferencia = '201603' "
                      "AND NumeroProcessoDespesa = '00000000000000000123' AND ValorContrato = ? "
                      "AND Pessoa_idPessoa = ? AND DataPublicacao = '2016-03-02'"),
                  {m(2500).value<Moeda>().bruto() + 7500, m_pessoa}),
            1);
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->valor(1, ColContrato::Id).toLongLong(),
                 conta(QStringLiteral("SELECT idContrato FROM tabAnexo13Contratos")));
    }

    // Each row the window writes is its own: the next save says nothing of
    // values changed outside the window, and asks for no save again.
    void gravacaoPropria_data()
    {
        QTest::addColumn<QString>("caso");
        for (const char* c :
             {"contrato novo", "contrato anterior", "aditivo novo", "contrato excluído"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }
    void gravacaoPropria()
    {
        QFETCH(QString, caso);
        contrato("201601", "ANTIGO", m_pessoa);
        contrato("201603", "ATUAL", m_pessoa);
        auto j = abre();
        Grade* g = contratos(*j);
        if (caso == QStringLiteral("contrato novo")) {
            digitaContrato(*g, "C-1");
            escolhePessoa(*g);
        } else if (caso == QStringLiteral("contrato anterior")) {
            QVERIFY(digita(*g, 2, int(ColContrato::Numero), QStringLiteral("MUDADO")));
        } else if (caso == QStringLiteral("aditivo novo")) {
            QVERIFY(g->defineLinhaAtual(2));
            abas(*j)->setCurrentIndex(1);
            digitaAditivo(*aditivos(*j), "T-1");
        } else {
            QVERIFY(g->defineLinhaAtual(1));
            clica(*j, "cmdExcluir");
        }
        clica(*j, "cmdGravar");
        clica(*j, "cmdGravar");
        QCOMPARE(textos().filter(QStringLiteral("fora desta janela")), QStringList());
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Contratos")) +
                     conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Aditivos")),
                 caso == QStringLiteral("contrato excluído")   ? 1
                 : caso == QStringLiteral("contrato anterior") ? 2
                                                               : 3);
        // A new contract shows its number at once: its amendments page opens on it.
        if (caso == QStringLiteral("contrato novo")) {
            abas(*j)->setCurrentIndex(1);
            QVERIFY(j->findChild<QLabel*>(QStringLiteral("lblAditivo"))
                        ->text()
                        .endsWith(QStringLiteral("C-1")));
        }
    }

    // A change of an earlier period's amendment, typed or picked in the legal
    // basis lookup, is refused with its notice alone: the row's other checks do
    // not follow, and nothing is written.
    void aditivoAnteriorRecusado_data()
    {
        QTest::addColumn<bool>("consulta");
        QTest::newRow("digitado") << false;
        QTest::newRow("base legal da consulta") << true;
    }
    void aditivoAnteriorRecusado()
    {
        QFETCH(bool, consulta);
        const qint64 c = contrato("201603", "C1", m_pessoa);
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia, NumeroTermo, "
                "Objetivo, FundamentoLegal, Valor) VALUES (?, '201602', 'T-1', '', '56', 0)"),
            {c});
        auto j = abre();
        QVERIFY(contratos(*j)->defineLinhaAtual(1));
        abas(*j)->setCurrentIndex(1);
        Grade* a = aditivos(*j);
        QCOMPARE(a->quantidadeLinhas(), 1);
        if (consulta) {
            // The lookup's second legal basis, as a double click picks it.
            Janelas::InstalaExibidorModal([](QDialog& d) {
                d.show();
                Grade* lista = d.findChild<Grade*>(QStringLiteral("GridEX1"));
                if (!lista || !lista->defineLinhaAtual(2)) return 0;
                Q_EMIT lista->cliqueDuplo();
                return d.result();
            });
            botao(*a, 1, int(ColAditivo::Fundamento));
        } else {
            digita(*a, 1, int(ColAditivo::Termo), QStringLiteral("T-2"));
        }
        clica(*j, "cmdGravar");
        // Typed or picked, the change is refused before it reaches the row, so the row's own
        // check (its blank objective) has nothing to say.
        QCOMPARE(textos(), QStringList{QStringLiteral(
                               "Aditivo Não Pode Ser Modificado,Pertence a Outro Bimestre ")});
        QCOMPARE(linhasDoBanco(QStringLiteral(
                     "SELECT NumeroTermo || FundamentoLegal FROM tabAnexo13Aditivos")),
                 QStringList{QStringLiteral("T-156")});
    }

    // The deletes: a contract with amendments is refused at once, nothing
    // asked; a contract without them and an amendment each ask their own question.
    void exclusoes_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("comAditivo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<qint64>("restam");
        QTest::newRow("contrato com aditivo")
            << 0 << true
            << QStringLiteral(
                   " Não é possível excluir contrato,Existe(m) Aditivo(s) Relacionado(s)")
            << false << qint64(2);
        QTest::newRow("contrato sem aditivo")
            << 0 << false << QStringLiteral("Confirma exclusão da Linha ?") << true << qint64(0);
        QTest::newRow("aditivo") << 1 << true << QStringLiteral("Confirma exclusão da Linha?")
                                 << true << qint64(1);
    }
    void exclusoes()
    {
        QFETCH(int, pagina);
        QFETCH(bool, comAditivo);
        QFETCH(QString, texto);
        QFETCH(bool, pergunta);
        QFETCH(qint64, restam);
        const qint64 c = contrato("201603", "C1", m_pessoa);
        if (comAditivo) aditivo(c, "201603", "T-1");
        auto j = abre();
        QVERIFY(contratos(*j)->defineLinhaAtual(1));
        abas(*j)->setCurrentIndex(pagina);
        if (pagina == 1) QVERIFY(aditivos(*j)->defineLinhaAtual(1));
        m_caixas->limpa();
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(textos(), QStringList{texto});
        QCOMPARE(m_caixas->ultima().botoes == Botoes::SimNao, pergunta);
        if (pergunta) QCOMPARE(m_caixas->ultima().titulo, QStringLiteral("Excluir"));
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Contratos")) +
                     conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Aditivos")),
                 restam);
    }

    // "Anexo 38" brings the court's Annex 38 receipts up to date for the body's
    // folder and leaves both grids as they are.
    void atualizaAnexo38()
    {
        contrato("201603", "C1", m_pessoa);
        auto j = abre();
        auto* b = j->findChild<QPushButton*>(QStringLiteral("cmdAnexo38"));
        QVERIFY(b);
        QCOMPARE(b->text(), QStringLiteral("Anexo &38"));
        QCOMPARE(
            b->toolTip(),
            QStringLiteral("Atualizar a lista de recibos do Anexo 38 - Licitações, Dispensas e "
                           "Inexigibilidades"));
        QStringList chamadas;
        const auto antes = Rotinas().SincronizaAnexo38;
        Rotinas().SincronizaAnexo38 = [&](const Sessao&, const QString& pasta) {
            chamadas << pasta;
            return std::optional<QString>();
        };
        clica(*j, "cmdAnexo38");
        Rotinas().SincronizaAnexo38 = antes;
        QCOMPARE(chamadas, QStringList{Estado().PastaDados});
        QCOMPARE(contratos(*j)->quantidadeLinhas(), 1);
        QCOMPARE(textos(), QStringList());
    }

    // The row check's first fault is the message, and nothing is written.
    void criticaDoContrato()
    {
        auto j = abre();
        Grade* g = contratos(*j);
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColContrato::Processo), QStringLiteral("9")));
        clica(*j, "cmdGravar");
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos().constFirst().startsWith(QStringLiteral("* Data de Publicacao")));
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Contratos")), 0);
    }

    // The amendments page shows the chosen contract's amendments of every period;
    // one of another period is refused a change but can be deleted; the contract
    // with amendments is not deleted.
    void aditivosDoContrato()
    {
        const qint64 c1 = contrato("201603", "C1", m_pessoa);
        const qint64 c2 = contrato("201603", "C2", m_pessoa);
        aditivo(c1, "201602", "T-ANTIGO");
        aditivo(c2, "201603", "T-OUTRO");
        auto j = abre();
        Grade* g = contratos(*j);
        Grade* a = aditivos(*j);
        QCOMPARE(g->texto(1, ColContrato::Numero), QStringLiteral("C1"));
        QVERIFY(g->defineLinhaAtual(1));
        abas(*j)->setCurrentIndex(1);
        QCOMPARE(a->quantidadeLinhas(), 1);
        QCOMPARE(a->texto(1, ColAditivo::Termo), QStringLiteral("T-ANTIGO"));
        QVERIFY(a->texto(1, ColAditivo::Fundamento).startsWith(QStringLiteral("56-")));
        QCOMPARE(a->texto(1, ColAditivo::Contrato), QStringLiteral("C1"));
        QCOMPARE(j->findChild<QLabel*>(QStringLiteral("lblAditivo"))->text(),
                 QStringLiteral("Processo de Despesa : 00000000000000000001 Contrato: C1"));

        // A new amendment: the legal basis typed as its code, shown with its text, stored as the
        // code.
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColAditivo::Termo), QStringLiteral("T-2")));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColAditivo::Objetivo), QStringLiteral("VALOR")));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColAditivo::Fundamento), QStringLiteral("99")));
        QCOMPARE(textos(), QStringList{QStringLiteral("Base Legal inexistente!")});
        clica(*j, "cmdGravar");
        QCOMPARE(textos().last(),
                 QStringLiteral("O Fundamento Legal deve ser Informado Corretamente."));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColAditivo::Fundamento), QStringLiteral("56")));
        QVERIFY(
            a->texto(Grade::LinhaNova, ColAditivo::Fundamento).startsWith(QStringLiteral("56-")));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColAditivo::Valor), QStringLiteral("10")));
        clica(*j, "cmdGravar");
        QCOMPARE(
            conta(
                QStringLiteral(
                    "SELECT count(*) FROM tabAnexo13Aditivos WHERE idContrato = ? AND "
                    "NumeroTermo = 'T-2' AND FundamentoLegal = '56' AND BimReferencia = '201603'"),
                {c1}),
            1);
        QCOMPARE(a->quantidadeLinhas(), 2);

        // The earlier period's amendment: a change refused aloud, the delete allowed.
        const int antigo = a->texto(1, ColAditivo::Termo) == QStringLiteral("T-ANTIGO") ? 1 : 2;
        const int n = int(textos().size());
        digita(*a, antigo, int(ColAditivo::Objetivo), QStringLiteral("X"));
        QCOMPARE(textos().mid(n),
                 QStringList{
                     QStringLiteral("Aditivo Não Pode Ser Modificado,Pertence a Outro Bimestre ")});

        // The contract is not deleted while amendments hang on it.
        abas(*j)->setCurrentIndex(0);
        QCOMPARE(a->quantidadeLinhas(), 0);
        QVERIFY(g->defineLinhaAtual(1));
        clica(*j, "cmdExcluir");
        QCOMPARE(
            textos().last(),
            QStringLiteral(" Não é possível excluir contrato,Existe(m) Aditivo(s) Relacionado(s)"));
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Contratos")), 2);

        // Its amendments deleted, it goes.
        abas(*j)->setCurrentIndex(1);
        QCOMPARE(a->quantidadeLinhas(), 2);
        QVERIFY(a->defineLinhaAtual(1));
        clica(*j, "cmdExcluir");
        QVERIFY(a->defineLinhaAtual(1));
        clica(*j, "cmdExcluir");
        QCOMPARE(
            conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Aditivos WHERE idContrato = ?"),
                  {c1}),
            0);
        abas(*j)->setCurrentIndex(0);
        QVERIFY(g->defineLinhaAtual(1));
        clica(*j, "cmdExcluir");
        QCOMPARE(
            conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Contratos WHERE idContrato = ?"),
                  {c1}),
            0);
        QCOMPARE(
            conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Aditivos WHERE idContrato = ?"),
                  {c2}),
            1);
        captura(*j, QStringLiteral("frmAnexo13"));
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo13)
#include "tst_janelaanexo13.moc"
