// The Annex 28 window through its named controls: origins typed on their three
// tabs, the party's number checked and punctuated, the vehicles of the chosen
// origin typed with codes picked from the lists, the deletes refused while
// vehicles hang on an origin, the copy of the previous bimester, and the rows
// read back as they were stored when the window opens again.
#include "annexes/annex28/Anexo28.h"
#include "annexes/annex28/ui/RegistraJanelasAnexo28.h"
#include "annexes/annex28/ui/frmAnexo28.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "platform/Desktop.h"
#include "platform/ui/Janelas.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

using namespace JanelaTeste;
using Anexo28::ColOrigem;
using Anexo28::ColVeiculo;

namespace {

const char* const Tabelas[] = {"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao"};
const char* const Grades[] = {"GridAquisicao", "GridLocacao", "GridCessao"};

// Cells typed on the new row, "column=text", in order.
using Celulas = QStringList;

} // namespace

class TesteJanelaAnexo28 : public QObject, CorpoTeste
{
    Q_OBJECT

    static std::unique_ptr<frmAnexo28> abre()
    {
        auto j = std::make_unique<frmAnexo28>(SessaoAtual());
        j->show();
        return j;
    }
    static Grade* grade(frmAnexo28& j, const char* nome)
    {
        return j.findChild<Grade*>(QString::fromLatin1(nome));
    }
    static Grade* veiculos(frmAnexo28& j) { return grade(j, "GridVeiculo"); }
    // The vehicles of the first acquisition, chosen as the user does (a double click).
    static Grade* veiculosDaPrimeiraAquisicao(frmAnexo28& j)
    {
        Grade* g = grade(j, "GridAquisicao");
        if (!g->defineLinhaAtual(1)) return nullptr;
        Q_EMIT g->cliqueDuplo();
        return veiculos(j);
    }
    static QTabWidget* abas(frmAnexo28& j)
    {
        return j.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    }

    static void digitaCelulas(Grade& g, const Celulas& celulas)
    {
        for (const QString& c : celulas) {
            const int igual = int(c.indexOf(QLatin1Char('=')));
            QVERIFY(digita(g, Grade::LinhaNova, c.left(igual).toInt(), c.mid(igual + 1)));
        }
    }
    static void aquisicao(qint64 id, const char* bim, const char* processo)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo28Aquisicao VALUES (?, ?, ?, '52998224725', 'FULANO', "
                "'2016-01-10', 10000000)"),
            {id, QString::fromLatin1(bim), QString::fromLatin1(processo)});
    }
    static void locacao(qint64 id, const char* bim, const char* processo)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo28Locacao VALUES (?, ?, ?, '11222333000181', 'LOCADORA', "
                "'2016-01-10', '2016-01-10', '2016-12-31', 50000)"),
            {id, QString::fromLatin1(bim), QString::fromLatin1(processo)});
    }
    static void cessao(qint64 id, const char* bim, const char* processo)
    {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo28Cessao VALUES (?, ?, ?, '11.222.333/0001-81', "
                           "'ESTADO', '2016-01-10', '2016-12-31')"),
            {id, QString::fromLatin1(bim), QString::fromLatin1(processo)});
    }
    static void origem(int situacao, qint64 id, const char* bim, const char* processo)
    {
        if (situacao == 1) aquisicao(id, bim, processo);
        if (situacao == 2) locacao(id, bim, processo);
        if (situacao == 3) cessao(id, bim, processo);
    }
    static void veiculo(qint64 id, int situacao, qint64 origem, const char* bim, const char* placa)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo28Veiculo VALUES (?, ?, ?, ?, 'P', 1, 1, 1, '2010', ?, "
                "'123', 1, 50, 1)"),
            {id, origem, QString::fromLatin1(bim), situacao, QString::fromLatin1(placa)});
    }
    static qint64 veiculosDe(int situacao, qint64 origem)
    {
        return conta(
            QStringLiteral(
                "SELECT count(*) FROM tabAnexo28Veiculo WHERE situacao = ? AND idOrigem = ?"),
            {situacao, origem});
    }
    // The list opened by a cell button chooses its row of that number.
    static void escolheLinha(int linha)
    {
        Janelas::InstalaExibidorModal([linha](QDialog& d) {
            Grade* lista = d.findChild<Grade*>(QStringLiteral("Grid"));
            if (!lista || !lista->defineLinhaAtual(linha)) return 0;
            Q_EMIT lista->cliqueDuplo();
            return d.result();
        });
    }
    // A whole vehicle on the new row: codes picked, the rest typed.
    static void digitaVeiculo(Grade& g, const char* placa)
    {
        escolheLinha(1);
        for (ColVeiculo c :
             {ColVeiculo::CodEspecie, ColVeiculo::CodTipo, ColVeiculo::CodMarcaModelo,
              ColVeiculo::CodCombustivel, ColVeiculo::CodCategoria})
            botao(g, Grade::LinhaNova, int(c));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColVeiculo::Ano), QStringLiteral("2012")));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColVeiculo::Placa), QString::fromLatin1(placa)));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColVeiculo::Renavam), QStringLiteral("998877")));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColVeiculo::Tanque), QStringLiteral("55")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        RegistraJanelasAnexo28();
    }
    void init()
    {
        prepara(
            QStringLiteral("P001"), QStringLiteral("201603"),
            {"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao", "tabAnexo28Veiculo"});
    }
    void cleanup() { Janelas::InstalaExibidorModal({}); }

    void registradas()
    {
        for (const char* nome :
             {"frmAnexo28", "frmAnexo28Especie", "frmAnexo28TipoVeiculo", "frmAnexo28MarcaModelo",
              "frmAnexo28Combustivel", "frmAnexo28Categoria"})
            QVERIFY2(JanelaRegistrada(QString::fromLatin1(nome)), nome);
    }

    // A new origin of each kind is stored under the next id of its table (an
    // earlier bimester's included) with the open period; the party's number as
    // digits for acquisitions and leases, punctuated for cessions; it shows
    // punctuated once read again.
    void incluiOrigem_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<Celulas>("celulas");
        QTest::addColumn<QString>("documento");
        QTest::newRow("aquisição")
            << 0 << Celulas{"3=P-10", "4=52998224725", "5=FULANO", "6=10/02/2016", "7=1.500,25"}
            << "52998224725";
        QTest::newRow("locação") << 1 << Celulas{"3=P-20",       "4=11222333000181", "5=LOCADORA",
                                                 "6=01/03/2016", "7=01/03/2016",     "8=31/12/2016",
                                                 "9=800"}
                                 << "11222333000181";
        QTest::newRow("cessão") << 2
                                << Celulas{"3=P-30", "4=52998224725", "5=ESTADO", "6=01/03/2016",
                                           "7=31/12/2016"}
                                << "529.982.247-25";
    }
    void incluiOrigem()
    {
        QFETCH(int, aba);
        QFETCH(Celulas, celulas);
        QFETCH(QString, documento);
        origem(aba + 1, 41, "201601", "ANTIGA");
        auto j = abre();
        abas(*j)->setCurrentIndex(aba);
        Grade* g = grade(*j, Grades[aba]);
        QCOMPARE(g->quantidadeLinhas(), 0);
        digitaCelulas(*g, celulas);
        QCOMPARE(textos(), QStringList());
        QVERIFY(g->texto(Grade::LinhaNova, ColOrigem::Cnpj).contains(QLatin1Char('.')));
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList());
        const QString tabela = QString::fromLatin1(Tabelas[aba]);
        Consulta c = banco().consulta(
            QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = '201603'").arg(tabela));
        QVERIFY(!c.eof());
        QCOMPARE(c.inteiro(0), qint64(42));
        QCOMPARE(c.texto(3), documento);
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->valor(1, ColOrigem::Id).toLongLong(), qint64(42));
        captura(*j, QStringLiteral("frmAnexo28_%1").arg(aba));

        j.reset();
        j = abre();
        g = grade(*j, Grades[aba]);
        QCOMPARE(g->quantidadeLinhas(), 1);
        QVERIFY(g->texto(1, ColOrigem::Cnpj).contains(QLatin1Char('.')));
        QCOMPARE(g->texto(1, ColOrigem::Processo), celulas.first().mid(2));
    }

    // The party's number after its edit: the notice for a wrong one (the cell
    // keeps it), punctuated when right.
    void documentoDigitado_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("celula");
        QTest::newRow("cpf") << "52998224725"
                             << ""
                             << "529.982.247-25";
        QTest::newRow("cnpj") << "11222333000181"
                              << ""
                              << "11.222.333/0001-81";
        QTest::newRow("cpf errado") << "52998224726"
                                    << "Informe o CPF Correto."
                                    << "52998224726";
        QTest::newRow("cnpj errado") << "11222333000182"
                                     << "Informe o CNPJ Correto."
                                     << "11222333000182";
        QTest::newRow("curto")
            << "1234"
            << "Número de Caracteres insuficiente para determinar se é CPF ou CNPJ."
            << "1234";
    }
    void documentoDigitado()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        QFETCH(QString, celula);
        auto j = abre();
        Grade* g = grade(*j, "GridAquisicao");
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColOrigem::Cnpj), digitado));
        QCOMPARE(textos(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        QCOMPARE(g->texto(Grade::LinhaNova, ColOrigem::Cnpj), celula);
    }

    // A stored number is edited as its digits, and shown punctuated again.
    void documentoEditadoComoDigitos()
    {
        aquisicao(1, "201603", "P-1");
        auto j = abre();
        Grade* g = grade(*j, "GridAquisicao");
        QCOMPARE(g->texto(1, ColOrigem::Cnpj), QStringLiteral("529.982.247-25"));
        QVERIFY(g->defineCelulaAtual(1, int(ColOrigem::Cnpj)));
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("52998224725"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList());
        QCOMPARE(g->texto(1, ColOrigem::Cnpj), QStringLiteral("529.982.247-25"));
        QCOMPARE(banco().escalar(QStringLiteral("SELECT cnpj FROM tabAnexo28Aquisicao")).toString(),
                 QStringLiteral("52998224725"));
    }

    // The members an import calls by name read the rows it wrote; the chosen
    // origin stays chosen and its vehicles are read too.
    void releituraPelaImportacao()
    {
        aquisicao(1, "201603", "P-1");
        auto j = abre();
        Grade* g = grade(*j, "GridAquisicao");
        QVERIFY(g->defineLinhaAtual(1));
        Q_EMIT g->cliqueDuplo();
        aquisicao(2, "201603", "P-2");
        locacao(3, "201603", "L-3");
        cessao(4, "201603", "C-4");
        veiculo(1, 1, 1, "201603", "NOVA001");
        for (const char* membro : {"PreencheGridAquisicao", "PreencheGridLocacao",
                                   "PreencheGridCessao", "PreencheGridVeiculo"})
            QVERIFY2(QMetaObject::invokeMethod(j.get(), membro), membro);
        QCOMPARE(g->quantidadeLinhas(), 2);
        QCOMPARE(grade(*j, "GridLocacao")->quantidadeLinhas(), 1);
        QCOMPARE(grade(*j, "GridCessao")->quantidadeLinhas(), 1);
        QCOMPARE(veiculos(*j)->quantidadeLinhas(), 1);
        QCOMPARE(j->origemEscolhida().id, qint64(1));
    }

    // A number that is neither a CPF nor a CNPJ is refused by the row check too:
    // it is never stored empty or cut. The row stays in edit, nothing is written.
    void documentoIncompletoRecusado()
    {
        auto j = abre();
        Grade* g = grade(*j, "GridAquisicao");
        digitaCelulas(*g, {"3=P-1", "4=1234", "5=FULANO", "6=10/02/2016", "7=10"});
        clica(*j, "cmdGravar");
        QVERIFY(textos().last().contains(QStringLiteral(
            "*Número de Caracteres insuficiente para determinar se é CPF ou CNPJ.")));
        QVERIFY(g->emEdicao());
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Aquisicao")), 0);
    }

    // A date cell of an origin takes digits as they are typed, its "/" put in
    // after the day and the month; a date before 1900 is said and becomes today's.
    void dataDigitada_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("celula");
        QTest::newRow("aquisição") << 0 << 6 << "10a02x2016"
                                   << ""
                                   << "10/02/2016";
        QTest::newRow("contrato") << 1 << 6 << "01032016"
                                  << ""
                                  << "01/03/2016";
        QTest::newRow("início da locação") << 1 << 7 << "01032016"
                                           << ""
                                           << "01/03/2016";
        QTest::newRow("término da locação") << 1 << 8 << "31122016"
                                            << ""
                                            << "31/12/2016";
        QTest::newRow("início da cessão") << 2 << 6 << "01032016"
                                          << ""
                                          << "01/03/2016";
        QTest::newRow("término da cessão") << 2 << 7 << "31122016"
                                           << ""
                                           << "31/12/2016";
        // Refused with the notice: the cell keeps what it held (nothing, on the new row).
        QTest::newRow("antes de 1900") << 0 << 6 << "31121899"
                                       << "A Data não pode ser Antes de 1900."
                                       << "";
        QTest::newRow("cessão antes de 1900") << 2 << 7 << "01011850"
                                              << "A Data não pode ser Antes de 1900."
                                              << "";
        QTest::newRow("dia que não existe") << 0 << 6 << "31022016"
                                            << "Data Inválida."
                                            << "";
    }
    void dataDigitada()
    {
        QFETCH(int, aba);
        QFETCH(int, coluna);
        QFETCH(QString, teclas);
        QFETCH(QString, aviso);
        QFETCH(QString, celula);
        auto j = abre();
        abas(*j)->setCurrentIndex(aba);
        Grade* g = grade(*j, Grades[aba]);
        g->setCurrentIndex(indice(*g, Grade::LinhaNova, coluna));
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, teclas);
        QCOMPARE(editor->text(), teclas.remove(QRegularExpression(QStringLiteral("[^0-9]")))
                                     .insert(4, QLatin1Char('/'))
                                     .insert(2, QLatin1Char('/')));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // A refusal is said once the editor has gone.
        QTRY_COMPARE(textos(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        QCOMPARE(g->texto(Grade::LinhaNova, coluna), celula);
    }

    // The process number is typed on the new row only.
    void processoSoNaLinhaNova()
    {
        aquisicao(1, "201603", "P-1");
        auto j = abre();
        Grade* g = grade(*j, "GridAquisicao");
        QVERIFY(g->defineCelulaAtual(1, int(ColOrigem::Processo)));
        QTest::keyClick(g, Qt::Key_F2);
        QVERIFY(!g->viewport()->findChild<QLineEdit*>());
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColOrigem::Processo), QStringLiteral("P-2")));
        QCOMPARE(g->texto(Grade::LinhaNova, ColOrigem::Processo), QStringLiteral("P-2"));
    }

    // An origin with a vehicle of its kind, in any bimester, is not deleted (the
    // refusal ends with the process number of an acquisition, the period of a
    // lease or a cession); a vehicle of another kind with the same id does not
    // count. Once its vehicles are gone, it is deleted.
    void exclusaoDaOrigem_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("aquisição") << 0 << "Existem Veículos referentes a Aquisição : P-7";
        QTest::newRow("locação") << 1 << "Existem Veículos referentes a Locação : 201603";
        QTest::newRow("cessão") << 2 << "Existem Veículos referentes a Cessão : 201603";
    }
    void exclusaoDaOrigem()
    {
        QFETCH(int, aba);
        QFETCH(QString, recusa);
        const int s = aba + 1;
        origem(s, 7, "201603", "P-7");
        veiculo(1, s, 7, "201602", "AAA0001");
        veiculo(2, s % 3 + 1, 7, "201603", "OUTRO01");
        auto j = abre();
        abas(*j)->setCurrentIndex(aba);
        Grade* g = grade(*j, Grades[aba]);
        QVERIFY(g->defineLinhaAtual(1));
        m_caixas->responde(Resposta::Nao);
        clica(*j, "cmdExcluir");
        QCOMPARE(textos(), QStringList{QStringLiteral("Confirma a Exclusão da Linha ?")});
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(Tabelas[aba]))),
                 1);

        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(textos().last(), recusa);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(Tabelas[aba]))),
                 1);
        QCOMPARE(g->quantidadeLinhas(), 1);

        banco().executa(QStringLiteral("DELETE FROM tabAnexo28Veiculo WHERE idVeiculo = 1"));
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(Tabelas[aba]))),
                 0);
        QCOMPARE(g->quantidadeLinhas(), 0);
        QCOMPARE(veiculosDe(s % 3 + 1, 7), qint64(1));
    }

    // The vehicles of the clicked origin: typed with codes from the lists,
    // stored under it, listed again when its tab comes back and when the window
    // opens again; a vehicle is deleted after the question.
    void veiculosDaOrigem()
    {
        locacao(3, "201603", "LOC-3");
        locacao(4, "201603", "LOC-4");
        veiculo(9, 2, 4, "201603", "DAOUTRA");
        // A vehicle whose make and model is in no row of its table is not listed.
        veiculo(11, 2, 4, "201603", "SEMMARC");
        banco().executa(QStringLiteral(
            "UPDATE tabAnexo28Veiculo SET idMarcaModelo = 9999 WHERE idVeiculo = 11"));
        auto j = abre();
        abas(*j)->setCurrentIndex(1);
        Grade* l = grade(*j, "GridLocacao");
        QVERIFY(l->defineLinhaAtual(1));
        Q_EMIT l->clique();
        abas(*j)->setCurrentIndex(3);
        Grade* v = veiculos(*j);
        QCOMPARE(v->quantidadeLinhas(), 0);

        // The new row shows the origin it belongs to as soon as it is typed.
        digitaVeiculo(*v, "ABC1234");
        QCOMPARE(v->texto(Grade::LinhaNova, ColVeiculo::Situacao), QStringLiteral("Locação"));
        QCOMPARE(v->texto(Grade::LinhaNova, ColVeiculo::Processo), QStringLiteral("LOC-3"));
        QCOMPARE(v->texto(Grade::LinhaNova, ColVeiculo::Especie), QStringLiteral("PASSAGEIRO"));
        QCOMPARE(v->valor(Grade::LinhaNova, ColVeiculo::CodCategoria).toLongLong(), qint64(1));
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList());
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabAnexo28Veiculo WHERE idVeiculo = 12 AND idOrigem = 3 "
                     "AND situacao = 2 AND processoOrigem = 'LOC-3' AND BimReferencia = '201603' "
                     "AND placa = 'ABC1234' AND tanque = 55 AND idMarcaModelo = 1")),
                 1);
        QCOMPARE(v->quantidadeLinhas(), 1);
        captura(*j, QStringLiteral("frmAnexo28"));

        // Another origin tab, then back: the chosen origin is the current row.
        abas(*j)->setCurrentIndex(1);
        QCOMPARE(v->quantidadeLinhas(), 0);
        QVERIFY(l->defineLinhaAtual(2));
        Q_EMIT l->cliqueDuplo();
        QCOMPARE(abas(*j)->currentIndex(), 3);
        QCOMPARE(v->quantidadeLinhas(), 1);
        QCOMPARE(v->texto(1, ColVeiculo::Placa), QStringLiteral("DAOUTRA"));

        j.reset();
        j = abre();
        abas(*j)->setCurrentIndex(1);
        l = grade(*j, "GridLocacao");
        QVERIFY(l->defineLinhaAtual(1));
        Q_EMIT l->cliqueDuplo();
        v = veiculos(*j);
        QCOMPARE(v->quantidadeLinhas(), 1);
        QCOMPARE(v->texto(1, ColVeiculo::Placa), QStringLiteral("ABC1234"));
        QCOMPARE(v->texto(1, ColVeiculo::Tanque), QStringLiteral("55"));
        QCOMPARE(v->texto(1, ColVeiculo::MarcaModelo), QStringLiteral("CHEVROLET/ONIX 1.0MT LT"));

        // A code picked again and a plate typed are stored with the row; then the
        // vehicle is deleted.
        escolheLinha(2);
        botao(*v, 1, int(ColVeiculo::CodEspecie));
        QCOMPARE(v->texto(1, ColVeiculo::Especie), QStringLiteral("CARGA"));
        QVERIFY(digita(*v, 1, int(ColVeiculo::Placa), QStringLiteral("XYZ9876")));
        clica(*j, "cmdGravar");
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabAnexo28Veiculo WHERE placa = 'XYZ9876' AND "
                     "idEspecie = 2")),
                 1);
        QVERIFY(v->defineLinhaAtual(1));
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(veiculosDe(2, 3), qint64(0));
        QCOMPARE(v->quantidadeLinhas(), 0);
    }

    // A tank of no litres, however many zeros it is typed with, is refused and nothing is stored.
    void tanqueZerado_data()
    {
        QTest::addColumn<QString>("tanque");
        for (const char* t : {"0", "00", "0000", "0,0", "00,00"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void tanqueZerado()
    {
        QFETCH(QString, tanque);
        aquisicao(1, "201603", "P-1");
        auto j = abre();
        Grade* v = veiculosDaPrimeiraAquisicao(*j);
        QVERIFY(v);
        digitaVeiculo(*v, "ABC1234");
        QVERIFY(digita(*v, Grade::LinhaNova, int(ColVeiculo::Tanque), tanque));
        clica(*j, "cmdGravar");
        QVERIFY(textos().last().contains(QStringLiteral("*Capacidade do Tanque do Veículo.")));
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Veiculo")), 0);
        v->cancelaEdicao();
    }

    // With no origin chosen the vehicle grid lists nothing and a vehicle is
    // refused by the row check, naming the missing origin.
    void veiculoSemOrigem()
    {
        aquisicao(1, "201603", "P-1");
        veiculo(1, 1, 1, "201603", "AAA0001");
        auto j = abre();
        abas(*j)->setCurrentIndex(3);
        Grade* v = veiculos(*j);
        QCOMPARE(v->quantidadeLinhas(), 0);
        digitaVeiculo(*v, "NOVO123");
        clica(*j, "cmdGravar");
        const QString t = textos().last();
        QVERIFY(t.startsWith(QStringLiteral("Por favor, Informe corretamente: ")));
        QVERIFY(t.contains(QStringLiteral(" Código de Identificação (id) da Origem.")));
        QVERIFY(t.contains(QStringLiteral(" Número do Processo de Origem.")));
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Veiculo")), 1);
    }

    // A vehicle typed and refused is not lost on leaving its tab: Não keeps it in
    // sight, in edit; Sim drops it and the origin tab is shown.
    void veiculoPendenteAoSairDaAba()
    {
        aquisicao(1, "201603", "P-1");
        auto j = abre();
        Grade* v = veiculosDaPrimeiraAquisicao(*j);
        QVERIFY(v);
        QVERIFY(digita(*v, Grade::LinhaNova, int(ColVeiculo::Placa), QStringLiteral("MEIO123")));
        m_caixas->responde(Resposta::Ok);
        m_caixas->responde(Resposta::Nao);
        abas(*j)->setCurrentIndex(0);
        QCOMPARE(textos().size(), 2);
        QVERIFY(textos().first().startsWith(QStringLiteral("Por favor, Informe corretamente: ")));
        QCOMPARE(textos().last(), MsgLinhaNaoGravada);
        QCOMPARE(abas(*j)->currentIndex(), 3);
        QVERIFY(v->emEdicao());
        QCOMPARE(v->texto(Grade::LinhaNova, ColVeiculo::Placa), QStringLiteral("MEIO123"));

        m_caixas->responde(Resposta::Ok);
        m_caixas->responde(Resposta::Sim);
        abas(*j)->setCurrentIndex(0);
        QCOMPARE(abas(*j)->currentIndex(), 0);
        QVERIFY(!v->emEdicao());
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Veiculo")), 0);
    }

    // Rows an import wrote while the window was open are read as it is brought
    // forward; the rows the window wrote itself read nothing again.
    void importacaoComJanelaAberta()
    {
        auto j = abre();
        Grade* g = grade(*j, "GridAquisicao");
        digitaCelulas(*g, {"3=P-1", "4=52998224725", "5=FULANO", "6=10/02/2016", "7=10"});
        clica(*j, "cmdGravar");
        QCOMPARE(g->quantidadeLinhas(), 1);
        QVERIFY(
            digita(*g, Grade::LinhaNova, int(ColOrigem::Processo), QStringLiteral("P-DIGITADO")));
        QEvent ativa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(j.get(), &ativa);
        // Nothing was read again: the row being typed is still there.
        QCOMPARE(g->texto(Grade::LinhaNova, ColOrigem::Processo), QStringLiteral("P-DIGITADO"));
        g->cancelaEdicao();

        aquisicao(50, "201603", "IMPORTADA");
        QCoreApplication::sendEvent(j.get(), &ativa);
        QCOMPARE(g->quantidadeLinhas(), 2);
        QCOMPARE(g->texto(2, ColOrigem::Processo), QStringLiteral("IMPORTADA"));
        QCOMPARE(textos(), QStringList());
    }

    // Closing with a row typed and not stored asks first: Não drops it, Sim stores it.
    void fechaPerguntando_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<qint64>("gravadas");
        QTest::newRow("não") << int(Resposta::Nao) << qint64(0);
        QTest::newRow("sim") << int(Resposta::Sim) << qint64(1);
    }
    void fechaPerguntando()
    {
        QFETCH(int, resposta);
        QFETCH(qint64, gravadas);
        auto j = abre();
        abas(*j)->setCurrentIndex(2);
        digitaCelulas(*grade(*j, "GridCessao"),
                      {"3=C-1", "4=11222333000181", "5=ESTADO", "6=01/03/2016", "7=31/12/2016"});
        m_caixas->responde(Resposta(resposta));
        QVERIFY(j->close());
        QVERIFY(textos().constFirst().contains(
            QStringLiteral("Deseja gravar as alterações antes de fechar?")));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabAnexo28Cessao WHERE processoOrigem = 'C-1' AND "
                     "CNPJCedente = '11.222.333/0001-81'")),
                 gravadas);
    }

    // The deleted origin is chosen no more: its vehicles cannot be typed.
    void origemExcluidaDeixaDeSerEscolhida()
    {
        aquisicao(1, "201603", "P-1");
        auto j = abre();
        Grade* g = grade(*j, "GridAquisicao");
        QVERIFY(g->defineLinhaAtual(1));
        Q_EMIT g->clique();
        QCOMPARE(j->origemEscolhida().id, qint64(1));
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Aquisicao")), 0);
        QCOMPARE(j->origemEscolhida().id, qint64(0));
    }

    // The copy of the tab's kind from the previous bimester (bimester 06 of the
    // year before for bimester 01): origins and their vehicles under new ids, in
    // one go; a second copy adds nothing and says why.
    void copiaBimestreAnterior_data()
    {
        QTest::addColumn<QString>("aberto");
        QTest::addColumn<QString>("anterior");
        QTest::newRow("04 lê 03") << "201604"
                                  << "201603";
        QTest::newRow("01 lê 06 do ano anterior") << "201601"
                                                  << "201506";
    }
    void copiaBimestreAnterior()
    {
        QFETCH(QString, aberto);
        QFETCH(QString, anterior);
        prepara(
            QStringLiteral("P001"), aberto,
            {"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao", "tabAnexo28Veiculo"});
        const QByteArray a = anterior.toLatin1();
        cessao(5, a.constData(), "C-5");
        veiculo(20, 3, 5, a.constData(), "CES0001");
        veiculo(21, 3, 5, a.constData(), "CES0002");
        aquisicao(5, a.constData(), "A-5");
        auto j = abre();
        abas(*j)->setCurrentIndex(2);
        Grade* g = grade(*j, "GridCessao");
        clica(*j, "cmdImportar");
        QCOMPARE(textos(), QStringList());
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->valor(1, ColOrigem::Id).toLongLong(), qint64(6));
        QCOMPARE(veiculosDe(3, 6), qint64(2));
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Aquisicao")), 1);

        clica(*j, "cmdImportar");
        QCOMPARE(textos().size(), 1);
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Cessao")), 2);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Veiculo")), 4);
    }

    // The copy button is off on the vehicle tab, except in bimester 01.
    void botaoCopia_data()
    {
        QTest::addColumn<QString>("aberto");
        QTest::addColumn<bool>("noVeiculo");
        QTest::newRow("03") << "201603" << false;
        QTest::newRow("01") << "201601" << true;
    }
    void botaoCopia()
    {
        QFETCH(QString, aberto);
        QFETCH(bool, noVeiculo);
        prepara(QStringLiteral("P001"), aberto, {});
        auto j = abre();
        auto* b = j->findChild<QPushButton*>(QStringLiteral("cmdImportar"));
        QVERIFY(b->isEnabled());
        abas(*j)->setCurrentIndex(3);
        QCOMPARE(b->isEnabled(), noVeiculo);
        abas(*j)->setCurrentIndex(1);
        QVERIFY(b->isEnabled());
    }

    // The instructions are a page of the help folder, opened by the desktop.
    void instrucoes()
    {
        QUrl aberta;
        const Desktop::Abridor anterior = Desktop::InstalaAbridor([&aberta](const QUrl& u) {
            aberta = u;
            return true;
        });
        QDir().mkpath(m_programa->caminho(QStringLiteral("Ajuda")));
        QFile pagina(m_programa->caminho(QStringLiteral("Ajuda/instrucaoVeiculos.html")));
        QVERIFY(pagina.open(QIODevice::WriteOnly));
        pagina.write("<html/>");
        pagina.close();
        auto j = abre();
        clica(*j, "cmdInstrucoes");
        Desktop::InstalaAbridor(anterior);
        QVERIFY(aberta.toLocalFile().endsWith(QStringLiteral("Ajuda/instrucaoVeiculos.html")));
        QCOMPARE(textos(), QStringList());
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo28)
#include "tst_janelaanexo28.moc"
