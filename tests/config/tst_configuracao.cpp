/*
 * Exercises loading, checking and saving a body's settings, and removing a body, against a test
 * program built anew for each test. A test usually inserts rows through banco(), sets the period
 * in m_sessao, calls the code under test with a form, and then reads back the form, the tables,
 * Estado() or the recorded message boxes. The rows in the database and the period in the session
 * are set separately, and many cases depend on the two agreeing or not. A freshly built body has
 * no settings row and no period row until a test or the tested code adds them.
 */
#include "config/Configuracao.h"
#include "config/ui/AcoesConfiguracao.h"
#include "platform/Banco.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"
#include "shell/Login.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <memory>

using namespace Configuracao;

namespace {

// Asks Estado() at each call instead of keeping a handle, because init() builds another program,
// with another database, for each test.
Banco banco()
{
    return Estado().BancoOrgao;
}

// The check digits are right: the weighted sum of the first twelve digits is 102, remainder 3 by
// 11, which gives 8, and the next sum is 120, remainder 10, which gives 1. Changing the final 1 to
// 2 is how the invalid case is made.
const QString CNPJValido = QStringLiteral("11222333000181");
const QString CPFValido = QStringLiteral("52998224725");

// Writes the table row only; the session's period must be set as well. The period is year plus
// bimester, so Bimestre(2016, 1) goes with 201601.
void abrePeriodo(const QString& periodo, const QString& situacao = QStringLiteral("ABERTO"))
{
    banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                                   "DataAbertura, Situacao) VALUES (?, '2016-01-04 00:00:00', ?)"),
                    {periodo, situacao});
}

// An invalid QVariant is bound as NULL, which stands for a portal question not yet answered. The
// version 1.0 and the street Rua A serve as markers: later checks on them tell whether a save
// updated this row, inserted another or was rolled back.
void criaChave(const QVariant& portal = QVariant(), const QString& link = QString())
{
    banco().executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, "
                                   "VersaoAtualAplicativo, RevisaoAtual, CGC, Logradouro, UF, "
                                   "backup, PossuiPortalTransparencia, LinkPortalTransparencia) "
                                   "VALUES ('P001', '1.0', '1.52.0', ?, 'Rua A', 'RN', 1, ?, ?)"),
                    {CNPJValido, portal, link});
}

// The table name cannot be a bound parameter, so it goes through Identificador into the text,
// while the values are bound. Each person gets the same CPF, so tests tell people apart by name.
void gravaPessoa(const QString& tabela, const QString& periodo, const QString& nome,
                 const QString& uf = QStringLiteral("RN"))
{
    banco().executa(QStringLiteral("INSERT INTO %1 (BimReferencia, CPF, Nome, UF) "
                                   "VALUES (?, ?, ?, ?)")
                        .arg(Identificador(tabela)),
                    {periodo, CPFValido, nome, uf});
}

// A NULL scalar converts to 0, so a result of 0 does not prove that a row exists.
qint64 conta(const QString& sql, const QVariantList& p = {})
{
    return banco().escalar(sql, p).toLongLong();
}

// A form that passes every check.
FormConfiguracao formValido()
{
    FormConfiguracao f;
    f.Cod = QStringLiteral("P001");
    // Typed with the mask; the save stores the digits alone, which gravaAtualizaEMantemUmaLinha
    // compares with CNPJValido.
    f.CGC = QStringLiteral("11.222.333/0001-81");
    f.Endereco = QStringLiteral("Rua do Órgão");
    f.UF = QStringLiteral("RN");
    f.Portal = OpcaoPortal::Sim;
    f.LinkPortal = QStringLiteral("https://transparencia.natal.rn.gov.br");
    f.Backup = true;
    // The pointers refer to members of f itself, so the loop fills the form in place. What these
    // three lack is set afterwards, the accountant needing the most.
    for (Responsavel* r : {&f.Informacao, &f.Preenchimento, &f.Contabilidade}) {
        r->Nome = QStringLiteral("Maria");
        r->CPF = QStringLiteral("529.982.247-25");
        r->Telefone = QStringLiteral("8432220000");
        r->UF = QStringLiteral("RN");
    }
    f.Informacao.Funcao = QStringLiteral("PREFEITO");
    f.Preenchimento.Funcao = QStringLiteral("Contador auxiliar");
    Responsavel& c = f.Contabilidade;
    c.DataNascimento = QStringLiteral("05/03/1970");
    c.EstadoCivil = QStringLiteral("Casado (a)");
    c.Logradouro = QStringLiteral("Rua B");
    c.Bairro = QStringLiteral("Centro");
    c.Cidade = QStringLiteral("Natal");
    c.CEP = QStringLiteral("59000000");
    c.Profissao = QStringLiteral("Contador");
    // Ends up in the RG column of the accountant's table.
    c.Documento = QStringLiteral("123456");
    return f;
}

} // namespace

// Holds the test program, the message recorder and a session copy, rebuilt by init() and released
// by cleanup(), so no test depends on rows, boxes or files left by another.
class TstConfiguracao : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_p;
    // Records the message boxes shown since init(), so a test can count them and read the last
    // one.
    std::unique_ptr<MensagensGravadas> m_m;
    Sessao m_sessao; // the body the program opened; each test sets its period

private Q_SLOTS:
    // Exits are turned into exceptions before anything else runs, so code that ends the program
    // fails one test instead of stopping the whole run. The session can be copied only after
    // criaOrgao() has opened the body. The recorder comes last, so its count starts at zero for
    // the test.
    void init()
    {
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        m_p = std::make_unique<ProgramaTeste>();
        m_p->criaOrgao();
        m_sessao = SessaoAtual();
        m_m = std::make_unique<MensagensGravadas>();
    }
    // Releases in the reverse order of init(); the exit handler is still in place while the
    // program is taken down.
    void cleanup()
    {
        m_m.reset();
        m_p.reset();
        InstalaEncerramento({});
    }

    void mascara_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("cnpj") << CNPJValido << MascaraCGC << QStringLiteral("11.222.333/0001-81");
        // The mask fills from the right: 12345 puts 45 after the dash and 123 before it. Places
        // without a digit become blanks and the separators stay.
        QTest::newRow("curto") << QStringLiteral("12345") << MascaraCGC
                               << QStringLiteral("  .   .   / 123-45");
        QTest::newRow("cpf") << CPFValido << MascaraCPF << QStringLiteral("529.982.247-25");
        // Thirteen digits on an eleven-place mask: the surplus stays in front, so 12345 precedes
        // the first dot and nothing is cut.
        QTest::newRow("longo") << QStringLiteral("1234567890123") << MascaraCPF
                               << QStringLiteral("12345.678.901-23");
    }
    void mascara()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mascara);
        QFETCH(QString, esperado);
        QCOMPARE(AplicaMascara(texto, mascara), esperado);
    }

    void cgcReduzidoAosDigitos()
    {
        // The letter is dropped before the mask is applied, leaving the same fourteen digits.
        QCOMPARE(FormataCGC(QStringLiteral("11a222.333/0001-81")),
                 QStringLiteral("11.222.333/0001-81"));
        // Empty input stays empty rather than becoming a row of bare separators.
        QCOMPARE(FormataCGC(QString()), QString());
    }

    void selecionaEntrada()
    {
        // The stored text need only be the start of an entry; the full entry is returned.
        QCOMPARE(SelecionaEntrada(ListaFuncao(), QStringLiteral("PRESIDENTE"), QString()),
                 QStringLiteral("PRESIDENTE DE CÂMARA"));
        // The third argument is the answer for a text that matches nothing.
        QCOMPARE(SelecionaEntrada(ListaUF(), QStringLiteral("XX"), QStringLiteral("RN")),
                 QStringLiteral("RN"));
        // An empty text is different from an unknown one: it gives empty, not the default.
        QCOMPARE(SelecionaEntrada(ListaUF(), QString(), QStringLiteral("RN")), QString());
        // Lower case finds no entry, so the result is the default, which is empty here.
        QCOMPARE(SelecionaEntrada(ListaFuncao(), QStringLiteral("prefeito"), QString()), QString());
        // Twenty-six states and the Federal District.
        QCOMPARE(ListaUF().size(), 27);
        QCOMPARE(ListaUF().first(), QStringLiteral("AC"));
        QCOMPARE(ListaUF().last(), QStringLiteral("TO"));
    }

    // --- Load ---

    void cargaSemLinhaCriaChaveEPeriodo()
    {
        m_sessao.periodo = Bimestre(); // no period open
        // Cleared so that the body's name expected in the form cannot come from this copy of the
        // session.
        m_sessao.descricaoOrgao.clear();
        Estado().SemOrgaos = true; // as the start-up leaves it, before any body
        FormConfiguracao f;
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabChave")), 1);
        // The query already stands on its first row, so columns are read without advancing.
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM tabChave"));
        QCOMPARE(c.texto(QStringLiteral("Codigo_tabOrgaos")), QStringLiteral("P001"));
        // A row created by the load gets version 1.0 and revision 1.52.0; one created by the save
        // gets 5.0 and an empty revision, as gravaSemLinhaInsereComApostrofos expects.
        QCOMPARE(c.texto(QStringLiteral("VersaoAtualAplicativo")), QStringLiteral("1.0"));
        QCOMPARE(c.texto(QStringLiteral("RevisaoAtual")), QStringLiteral("1.52.0"));
        QCOMPARE(c.inteiro(QStringLiteral("backup")), 1);
        const Consulta m = banco().consulta(QStringLiteral("SELECT * FROM tabControleMovimento"));
        QCOMPARE(m.quantidade(), 1);
        // With no period at all, the load opens the first bimester of 2016 and makes it the
        // current one in Estado().
        QCOMPARE(m.texto(QStringLiteral("BimReferencia")), QStringLiteral("201601"));
        QCOMPARE(m.texto(QStringLiteral("Situacao")), QStringLiteral("ABERTO"));
        // Only the date part is compared, since the time of the opening cannot be predicted.
        QCOMPARE(DataDoBanco(m.valor(QStringLiteral("DataAbertura"))).date(), QDate::currentDate());
        QCOMPARE(Estado().BimReferenciaAtual, QStringLiteral("201601"));
        QCOMPARE(Estado().DescricaoOrgao, QStringLiteral("Prefeitura Municipal de Natal"));
        QVERIFY(!Estado().SemOrgaos);
        QCOMPARE(f.Cod, QStringLiteral("P001"));
        QCOMPARE(f.Orgao, QStringLiteral("Prefeitura Municipal de Natal"));
        // The caption stays without a bimester, although the load has just opened one.
        QCOMPARE(f.Legenda, LegendaJanela);
        QVERIFY(f.CGC.isEmpty());
        QVERIFY(f.Informacao.Nome.isEmpty());
        QCOMPARE(f.UF, UFPadrao);
        QVERIFY(m_m->caixas.isEmpty());
    }

    // Here the period row exists but the settings row does not. The load still creates the
    // settings row, then ends with one error box, leaving the form unfilled and no current period
    // in Estado().
    void cargaPeriodoExistenteSemChaveFalha()
    {
        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(); // no period open
        FormConfiguracao f;
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        QCOMPARE(m_m->caixas.size(), 1);
        QVERIFY(m_m->ultima().texto.startsWith(
            QStringLiteral("Erro ao tentar Localizar Dados do Responsável pela Informação.")));
        QVERIFY(Estado().BimReferenciaAtual.isEmpty());
        QVERIFY(f.Cod.isEmpty());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabChave")), 1);
    }

    // The person who fills in the data is carried over from an earlier bimester, while the head of
    // the body is not: both have a row for 201602, and in 201604 only the former appears.
    void cargaPreenchimentoDeBimestreAnterior()
    {
        criaChave(1, QStringLiteral("https://portal"));
        abrePeriodo(QStringLiteral("201602"), QStringLiteral("FECHADO"));
        abrePeriodo(QStringLiteral("201604"));
        m_sessao.periodo = Bimestre(2016, 4);
        gravaPessoa(QStringLiteral("tabResponsavelPreenchimento"), QStringLiteral("201602"),
                    QStringLiteral("Filler de fevereiro"));
        gravaPessoa(QStringLiteral("tabResponsavelInformacao"), QStringLiteral("201602"),
                    QStringLiteral("Dirigente antigo"));
        FormConfiguracao f;
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        // With a period in the session, the caption gains its ordinal.
        QCOMPARE(f.Legenda, QStringLiteral("Configuração do Sistema 4º Bimestre"));
        QCOMPARE(f.Preenchimento.Nome, QStringLiteral("Filler de fevereiro"));
        QVERIFY(f.Informacao.Nome.isEmpty());
        QVERIFY(f.Contabilidade.Nome.isEmpty());
        QVERIFY(f.QuadroArquivos);
        QCOMPARE(f.CGC, QStringLiteral("11.222.333/0001-81"));
        // The person's CPF comes back as the stored digits, whereas the CGC just above is shown
        // masked.
        QCOMPARE(f.Preenchimento.CPF, CPFValido);
        QCOMPARE(f.Portal, OpcaoPortal::Sim);
        QCOMPARE(f.LinkPortal, QStringLiteral("https://portal"));
        QVERIFY(f.LinkVisivel);
        QVERIFY(f.Backup);
        QVERIFY(m_m->caixas.isEmpty());
    }

    // The stored link is the same in the three cases, so the differences come from the portal
    // answer alone. NULL leaves what the form already had, 0 empties and hides the link, and 1
    // shows the stored one.
    void cargaPortal_data()
    {
        QTest::addColumn<QVariant>("valor");
        // The enum travels as an int and is compared as an int, so it needs no registration as a
        // metatype.
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("nulo") << QVariant() << int(OpcaoPortal::Nenhuma)
                              << QStringLiteral("digitado") << true;
        QTest::newRow("nao") << QVariant(0) << int(OpcaoPortal::Nao) << QString() << false;
        QTest::newRow("sim") << QVariant(1) << int(OpcaoPortal::Sim) << QStringLiteral("http://a.b")
                             << true;
    }
    void cargaPortal()
    {
        QFETCH(QVariant, valor);
        QFETCH(int, opcao);
        QFETCH(QString, link);
        QFETCH(bool, visivel);
        criaChave(valor, QStringLiteral("http://a.b"));
        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(2016, 1);
        gravaPessoa(QStringLiteral("tabResponsavelInformacao"), QStringLiteral("201601"),
                    QStringLiteral("Dirigente"));
        FormConfiguracao f;
        // Filled in before the load to show whether the load overwrites the link or leaves it
        // alone.
        f.LinkPortal = QStringLiteral("digitado");
        f.LinkVisivel = true;
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        QCOMPARE(int(f.Portal), opcao);
        QCOMPARE(f.LinkPortal, link);
        QCOMPARE(f.LinkVisivel, visivel);
        // The rest still loads.
        QCOMPARE(f.Informacao.Nome, QStringLiteral("Dirigente"));
        QVERIFY(f.Backup);
    }

    // An unknown state is treated in two ways: the body's own falls back to UFPadrao, while a
    // person's becomes empty.
    void cargaUFDesconhecida()
    {
        criaChave();
        banco().executa(QStringLiteral("UPDATE tabChave SET UF = 'XX'"));
        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(2016, 1);
        gravaPessoa(QStringLiteral("tabResponsavelInformacao"), QStringLiteral("201601"),
                    QStringLiteral("Dirigente"), QStringLiteral("XX"));
        FormConfiguracao f;
        // A valid state set beforehand shows that the fallback is the default and not whatever the
        // form had.
        f.UF = QStringLiteral("SP");
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        QCOMPARE(f.UF, UFPadrao);
        QVERIFY(f.Informacao.UF.isEmpty());
    }

    void cargaContabilidade()
    {
        criaChave();
        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(2016, 1);
        banco().executa(QStringLiteral(
            "INSERT INTO tabResponsavelContabilidade (BimReferencia, Nome, Data_Nascimento, "
            "Estado_Civil, Logradouro, Cidade) VALUES ('201601', 'Contador', "
            "'1970-03-05 00:00:00', 'Viúvo (a)', 'Rua C', 'Natal')"));
        FormConfiguracao f;
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        // Stored as year, month, day and shown day first: 1970-03-05 becomes 05/03/1970.
        QCOMPARE(f.Contabilidade.DataNascimento, QStringLiteral("05/03/1970"));
        QCOMPARE(f.Contabilidade.EstadoCivil, QStringLiteral("Viúvo (a)"));
        QCOMPARE(f.Contabilidade.Cidade, QStringLiteral("Natal"));

        // A civil status that is no entry of the list stops the accountant's load there.
        banco().executa(QStringLiteral("UPDATE tabResponsavelContabilidade SET "
                                       "Estado_Civil = 'Outro', Data_Nascimento = NULL"));
        gravaPessoa(QStringLiteral("tabResponsavelInformacao"), QStringLiteral("201601"),
                    QStringLiteral("Dirigente"));
        // A new form is needed here: f still holds the values of the first load, and they would
        // hide fields the second load never reached.
        FormConfiguracao g;
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, g);
        QCOMPARE(m_m->caixas.size(), 1);
        QVERIFY(m_m->ultima().texto.startsWith(
            QStringLiteral("Erro ao tentar Localizar Dados do Responsável pela Contabilidade.")));
        QCOMPARE(m_m->ultima().titulo, TituloSistema);
        // The name is read before the civil status and is kept; the street and city come after it,
        // so they stay empty although the row has both.
        QCOMPARE(g.Contabilidade.Nome, QStringLiteral("Contador"));
        QVERIFY(g.Contabilidade.DataNascimento.isEmpty());
        QVERIFY(g.Contabilidade.Logradouro.isEmpty());
        QVERIFY(g.Contabilidade.Cidade.isEmpty());
        // The error ends the accountant's part alone; the head of the body is still loaded.
        QCOMPARE(g.Informacao.Nome, QStringLiteral("Dirigente"));
    }

    // Without a period the persons are not filtered by one: the first row of the table wins, here
    // 201503, even though 201504 is later.
    void cargaSemPeriodoUsaPrimeiraLinha()
    {
        criaChave();
        m_sessao.periodo = Bimestre(); // no period open
        gravaPessoa(QStringLiteral("tabResponsavelContabilidade"), QStringLiteral("201503"),
                    QStringLiteral("Primeiro"));
        gravaPessoa(QStringLiteral("tabResponsavelContabilidade"), QStringLiteral("201504"),
                    QStringLiteral("Segundo"));
        FormConfiguracao f;
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        QCOMPARE(f.Legenda, LegendaJanela);
        QCOMPARE(f.Contabilidade.Nome, QStringLiteral("Primeiro"));
    }

    void cargaOrgaoAusenteDeTabOrgaos()
    {
        criaChave();
        // The settings row is kept and just the registry entry goes, so the failure comes from the
        // missing body.
        banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = 'P001'"));
        FormConfiguracao f;
        f.Cod = QStringLiteral("antes");
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        QCOMPARE(m_m->caixas.size(), 1);
        // The form is left as it was, with the failure reported in one box.
        QCOMPARE(f.Cod, QStringLiteral("antes"));
        QVERIFY(f.CGC.isEmpty());
    }

    // A closed database makes the load return at once, with no box and no change to the form.
    void cargaSemBancoNadaFaz()
    {
        m_sessao.banco.fecha();
        FormConfiguracao f;
        f.CGC = QStringLiteral("mantido");
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, f);
        QCOMPARE(f.CGC, QStringLiteral("mantido"));
        QVERIFY(m_m->caixas.isEmpty());
    }

    // --- Validation ---

    void validacao_data()
    {
        // Each row overwrites one field of a valid form: campo names it and valor is the new
        // content. An empty campo changes nothing, an empty mensagem means the form must pass, and
        // -1 in aba means the failure belongs to no tab.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("foco");
        const QString sem;
        const QString contab = QStringLiteral(
            "Campos Obrigatórios do responsável pela contabilidade devem ser informados.");
        QTest::newRow("valido") << sem << sem << sem << -1 << sem;
        QTest::newRow("codigo") << "Cod" << sem
                                << QStringLiteral("Impossível gravar: \rUm órgão deve ser "
                                                  "selecionado.")
                                << -1 << "cmdLoc";
        QTest::newRow("cgc vazio")
            << "CGC" << sem
            << QStringLiteral("Campo Obrigatório do cadastro do órgão deve ser informado.") << 0
            << "txtCGC";
        // The last check digit is 2 where 1 is right.
        QTest::newRow("cgc invalido")
            << "CGC"
            << "11.222.333/0001-82" << QStringLiteral("O número de CGC é inválido.") << 0
            << "txtCGC";
        // Eight digits are no CNPJ, but the code is listed in UGs_Permitidas, which validacao()
        // fills, and that is enough to pass.
        QTest::newRow("ug permitida") << "CGC"
                                      << "12345678" << sem << -1 << sem;
        // Blanks count as no address, so this gives the message for a missing link and not the one
        // for a bad format.
        QTest::newRow("link vazio")
            << "LinkPortal"
            << "   "
            << QStringLiteral("URL do portal da transparência deve ser informado, caso o órgão "
                              "possua portal da transparência.")
            << 0 << "txtLinkPortalTransparencia";
        QTest::newRow("link sem esquema")
            << "LinkPortal"
            << "www.natal.rn.gov.br"
            << QStringLiteral(
                   "URL do portal da transparência com o formato inválido. Informe o endereço "
                   "completo, começando por https:// (por exemplo, "
                   "https://transparencia.natal.rn.gov.br).")
            << 0 << "txtLinkPortalTransparencia";
        // The address may stand in the middle of other text; what counts is that one with its
        // scheme is present.
        QTest::newRow("link no meio") << "LinkPortal"
                                      << "Portal: http://natal.rn.gov.br/x ok" << sem << -1 << sem;
        // The focus goes to the name, first among the person's fields, although the telephone is
        // what is missing. The other persons behave alike.
        QTest::newRow("dirigente sem telefone")
            << "Informacao.Telefone" << sem
            << QStringLiteral("Campos Obrigatórios do responsável pelas informações devem ser "
                              "informados.")
            << 1 << "txtINome";
        // Blanks are accepted as a name for the head of the body but refused for the accountant
        // further down; the two checks must not be merged into one.
        QTest::newRow("dirigente nome brancos") << "Informacao.Nome"
                                                << "   " << sem << -1 << sem;
        QTest::newRow("preenchimento sem cpf")
            << "Preenchimento.CPF" << sem
            << QStringLiteral("Campos Obrigatórios do responsável pelo preenchimento devem ser "
                              "informados.")
            << 2 << "txtPNome";
        QTest::newRow("contador nome brancos") << "Contabilidade.Nome"
                                               << "   " << contab << 3 << "txtcNome";
        QTest::newRow("contador sem data")
            << "Contabilidade.DataNascimento" << sem << contab << 3 << "txtcNome";
        QTest::newRow("contador sem estado civil")
            << "Contabilidade.EstadoCivil" << sem << contab << 3 << "txtcNome";
        QTest::newRow("contador sem UF") << "Contabilidade.UF" << sem << contab << 3 << "txtcNome";
    }
    void validacao()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(int, aba);
        QFETCH(QString, foco);
        banco().executa(QStringLiteral("INSERT INTO UGs_Permitidas (codigo, Descricao) "
                                       "VALUES ('12345678', 'Unidade')"));
        FormConfiguracao f = formValido();
        // Maps the names used in the data rows to fields of this very form, so writing through a
        // pointer changes what ProcuraFalha receives.
        QHash<QString, QString*> campos = {
            {QStringLiteral("Cod"), &f.Cod},
            {QStringLiteral("CGC"), &f.CGC},
            {QStringLiteral("LinkPortal"), &f.LinkPortal},
            {QStringLiteral("Informacao.Telefone"), &f.Informacao.Telefone},
            {QStringLiteral("Informacao.Nome"), &f.Informacao.Nome},
            {QStringLiteral("Preenchimento.CPF"), &f.Preenchimento.CPF},
            {QStringLiteral("Contabilidade.Nome"), &f.Contabilidade.Nome},
            {QStringLiteral("Contabilidade.DataNascimento"), &f.Contabilidade.DataNascimento},
            {QStringLiteral("Contabilidade.EstadoCivil"), &f.Contabilidade.EstadoCivil},
            {QStringLiteral("Contabilidade.UF"), &f.Contabilidade.UF},
        };
        // A name absent from the map would give a null pointer here, so a data row for another
        // field needs an entry in the map as well.
        if (!campo.isEmpty()) *campos.value(campo) = valor;
        const std::optional<FalhaValidacao> falha =
            ProcuraFalha(m_sessao, f, [](const QString& contexto, const std::exception& e) {
                MostraErro(contexto, e);
            });
        if (mensagem.isEmpty()) {
            // The message argument may be evaluated even when the check passes, and then there is
            // no failure to read, hence the conditional.
            QVERIFY2(!falha, qPrintable(falha ? falha->mensagem : QString()));
            return;
        }
        QVERIFY(falha);
        QCOMPARE(falha->mensagem, mensagem);
        // A failure without a tab is turned into -1 to match the data column.
        QCOMPARE(falha->aba ? int(*falha->aba) : -1, aba);
        QCOMPARE(falha->foco, foco);
    }

    // The link is demanded only for the answer yes: with no, or with no answer, an empty link
    // passes.
    void validacaoPortalNaoOuNenhum()
    {
        FormConfiguracao f = formValido();
        f.LinkPortal.clear();
        f.Portal = OpcaoPortal::Nao;
        QVERIFY(!ProcuraFalha(m_sessao, f, [](const QString& contexto, const std::exception& e) {
            MostraErro(contexto, e);
        }));
        f.Portal = OpcaoPortal::Nenhuma;
        QVERIFY(!ProcuraFalha(m_sessao, f, [](const QString& contexto, const std::exception& e) {
            MostraErro(contexto, e);
        }));
    }

    void validacaoSemContadorExigido()
    {
        // The flag sits in the body's registry row and lifts the whole accountant check, so an
        // entirely blank person passes.
        banco().executa(QStringLiteral("UPDATE tabOrgaos SET NaoExigeContador = 1 "
                                       "WHERE codigo = 'P001'"));
        FormConfiguracao f = formValido();
        f.Contabilidade = Responsavel();
        QVERIFY(!ProcuraFalha(m_sessao, f, [](const QString& contexto, const std::exception& e) {
            MostraErro(contexto, e);
        }));

        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(2016, 1);
        criaChave();
        // Saving still writes an accountant row for the period. The blank name is stored as empty
        // text, not NULL, while the blank birth date becomes NULL.
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Gravado);
        const Consulta c =
            banco().consulta(QStringLiteral("SELECT * FROM tabResponsavelContabilidade"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.texto(QStringLiteral("BimReferencia")), QStringLiteral("201601"));
        QVERIFY(!c.nulo(QStringLiteral("Nome")));
        QCOMPARE(c.texto(QStringLiteral("Nome")), QString());
        QVERIFY(c.nulo(QStringLiteral("Data_Nascimento")));
    }

    // --- Save ---

    // The login opens the settings window again while the portal question is open; a body
    // that answered it, with "Não" and no address, is left alone at the next start.
    void portalRespondidoNaoVoltaNoLogin_data()
    {
        // The answer and the typed link go in; whether the link column is NULL and whether the
        // login would open the window come out.
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("linkNulo");
        QTest::addColumn<bool>("abreNoLogin");
        QTest::newRow("não, sem endereço") << int(OpcaoPortal::Nao) << "" << true << false;
        // Blanks count as no address, so the column becomes NULL just as for an empty link.
        QTest::newRow("não, só brancos") << int(OpcaoPortal::Nao) << "  " << true << false;
        // An address typed before answering no is kept, and the question still counts as answered.
        QTest::newRow("não, endereço digitado antes")
            << int(OpcaoPortal::Nao) << "https://portal.rn.gov.br" << false << false;
        QTest::newRow("sim, com endereço")
            << int(OpcaoPortal::Sim) << "https://portal.rn.gov.br" << false << false;
        // Saved without an answer, the empty link is stored as non-NULL text. Reading it back
        // gives no, the same as an answered no, so what tells the two apart here is the NULL in
        // the link column. Storing both alike would lose the difference.
        QTest::newRow("sem resposta") << int(OpcaoPortal::Nenhuma) << "" << false << true;
    }
    void portalRespondidoNaoVoltaNoLogin()
    {
        QFETCH(int, opcao);
        QFETCH(QString, link);
        QFETCH(bool, linkNulo);
        QFETCH(bool, abreNoLogin);
        criaChave();
        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(2016, 1);
        FormConfiguracao f = formValido();
        f.Portal = OpcaoPortal(opcao);
        f.LinkPortal = link;
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Gravado);
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM tabChave"));
        QCOMPARE(c.nulo(QStringLiteral("LinkPortalTransparencia")), linkNulo);
        QCOMPARE(FaltaConfiguracaoPortal(banco(), QStringLiteral("P001")), abreNoLogin);
        FormConfiguracao lido;
        AcoesConfiguracao::CarregaConfiguracao(m_sessao, lido);
        // The unanswered case loads as no, not as unanswered, so a load followed by a save turns
        // the open question into an answer.
        QCOMPARE(int(lido.Portal),
                 opcao == int(OpcaoPortal::Sim) ? int(OpcaoPortal::Sim) : int(OpcaoPortal::Nao));
    }

    void gravaAtualizaEMantemUmaLinha()
    {
        criaChave();
        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(2016, 1);
        FormConfiguracao f = formValido();
        f.Portal = OpcaoPortal::Nao; // a link typed before choosing "Não" is kept
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Gravado);
        // A second save with one changed name shows that existing rows are updated and not added
        // again.
        f.Informacao.Nome = QStringLiteral("Outro dirigente");
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Gravado);
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM tabChave"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.texto(QStringLiteral("CGC")), CNPJValido);
        QCOMPARE(c.inteiro(QStringLiteral("PossuiPortalTransparencia")), 0);
        QCOMPARE(c.texto(QStringLiteral("LinkPortalTransparencia")), f.LinkPortal);
        // An update leaves the version alone; 5.0 would mean the row had been inserted anew.
        QCOMPARE(c.texto(QStringLiteral("VersaoAtualAplicativo")), QStringLiteral("1.0"));
        for (const char* t : {"tabResponsavelInformacao", "tabResponsavelPreenchimento",
                              "tabResponsavelContabilidade"})
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 1);
        const Consulta i =
            banco().consulta(QStringLiteral("SELECT * FROM tabResponsavelInformacao"));
        QCOMPARE(i.texto(QStringLiteral("Nome")), QStringLiteral("Outro dirigente"));
        QCOMPARE(i.texto(QStringLiteral("CPF")), CPFValido);
        QCOMPARE(i.texto(QStringLiteral("Funcao")), QStringLiteral("PREFEITO"));
        const Consulta ct =
            banco().consulta(QStringLiteral("SELECT * FROM tabResponsavelContabilidade"));
        // The form's 05/03/1970 is read day first, as 5 March.
        QCOMPARE(DataDoBanco(ct.valor(QStringLiteral("Data_Nascimento"))).date(),
                 QDate(1970, 3, 5));
        QCOMPARE(ct.texto(QStringLiteral("RG")), QStringLiteral("123456"));
        QCOMPARE(ct.texto(QStringLiteral("Estado_Civil")), QStringLiteral("Casado (a)"));
        QVERIFY(m_m->caixas.isEmpty());
    }

    // A person's row belongs to a period: saving in 201603 adds a row there and leaves the one of
    // 201602 untouched.
    void gravaPeriodoNovoDeixaAnterior()
    {
        criaChave();
        abrePeriodo(QStringLiteral("201603"));
        m_sessao.periodo = Bimestre(2016, 3);
        gravaPessoa(QStringLiteral("tabResponsavelPreenchimento"), QStringLiteral("201602"),
                    QStringLiteral("Anterior"));
        FormConfiguracao f = formValido();
        // ProcuraFalha refuses an accountant without a birth date, but the save accepts one and
        // stores NULL. Saving does not repeat the form's checks, so callers have to run them
        // first.
        f.Contabilidade.DataNascimento.clear();
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Gravado);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabResponsavelPreenchimento "
                                      "WHERE BimReferencia = '201602' AND Nome = 'Anterior'")),
                 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabResponsavelPreenchimento "
                                      "WHERE BimReferencia = '201603' AND Nome = 'Maria'")),
                 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabResponsavelContabilidade "
                                      "WHERE Data_Nascimento IS NULL")),
                 1);
    }

    void gravaDataInvalidaNadaGrava()
    {
        criaChave();
        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(2016, 1);
        FormConfiguracao f = formValido();
        // Day and month are each in range, but February has no day 31, so only a real calendar
        // check refuses it.
        f.Contabilidade.DataNascimento = QStringLiteral("31/02/1970");
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Falhou);
        QCOMPARE(m_m->caixas.size(), 1);
        QVERIFY(m_m->ultima().texto.startsWith(
            QStringLiteral("Erro ao tentar Gravar dados de Configuração do VADU 2016.")));
        QCOMPARE(m_m->ultima().icone, Icone::Critico);
        // One transaction: neither the settings row nor a person changed.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabResponsavelInformacao")), 0);
        // Rua A is what criaChave wrote; the form's own street would show that the settings row
        // had been saved before the date failed.
        QCOMPARE(banco().escalar(QStringLiteral("SELECT Logradouro FROM tabChave")).toString(),
                 QStringLiteral("Rua A"));
        // A half-filled mask is a failure too, unlike an empty date, which is stored as NULL.
        f.Contabilidade.DataNascimento = QStringLiteral("12/0_/____");
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Falhou);
    }

    void gravaSemLinhaInsereComApostrofos()
    {
        // A period is opened but no settings row is created, so the save has to insert one.
        abrePeriodo(QStringLiteral("201601"));
        m_sessao.periodo = Bimestre(2016, 1);
        FormConfiguracao f = formValido();
        f.Endereco = QStringLiteral("Rua D'Ávila");
        f.Cidade = QStringLiteral("Olho-d'Água");
        // In the body's street and city the apostrophe is stored as an acute accent, while the
        // postal code keeps it; the checks below hold both behaviours.
        f.CEP = QStringLiteral("59'000");
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Gravado);
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM tabChave"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.texto(QStringLiteral("Codigo_tabOrgaos")), QStringLiteral("P001"));
        QCOMPARE(c.texto(QStringLiteral("VersaoAtualAplicativo")), QStringLiteral("5.0"));
        QCOMPARE(c.texto(QStringLiteral("Logradouro")), QStringLiteral("Rua D´Ávila"));
        QCOMPARE(c.texto(QStringLiteral("Cidade")), QStringLiteral("Olho-d´Água"));
        QCOMPARE(c.texto(QStringLiteral("CEP")), QStringLiteral("59'000"));
        QCOMPARE(c.texto(QStringLiteral("RevisaoAtual")), QString());
        // Persons keep the apostrophe as typed.
        f.Informacao.Nome = QStringLiteral("João D'Ávila");
        // The settings row exists by now, so this save updates it.
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Gravado);
        QCOMPARE(
            banco().escalar(QStringLiteral("SELECT Nome FROM tabResponsavelInformacao")).toString(),
            QStringLiteral("João D'Ávila"));
    }

    // The session has a period, but its row is closed. The settings row is saved all the same, the
    // persons are not, and the one box shown is the notice, not an error.
    void gravaSemPeriodoAvisa()
    {
        criaChave();
        abrePeriodo(QStringLiteral("201601"), QStringLiteral("FECHADO"));
        m_sessao.periodo = Bimestre(2016, 1);
        FormConfiguracao f = formValido();
        f.Endereco = QStringLiteral("Nova rua");
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::SemPeriodo);
        QCOMPARE(m_m->textos(), QStringList{TextoSemPeriodo});
        QCOMPARE(banco().escalar(QStringLiteral("SELECT Logradouro FROM tabChave")).toString(),
                 QStringLiteral("Nova rua"));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabResponsavelInformacao")), 0);

        // A reopened period counts as open, and its status is recognised in lower case.
        banco().executa(QStringLiteral("UPDATE tabControleMovimento SET Situacao = 'reaberto'"));
        QCOMPARE(AcoesConfiguracao::GravaConfiguracao(m_sessao, f), ResultadoGravacao::Gravado);
    }

    // Covers two small helpers: the integration flag, written as 1 or 0 in the existing settings
    // row, and the test for a program that has no body registered.
    void integradoSetEOrgaosCad()
    {
        criaChave();
        GravaIntegradoSet(m_sessao.banco, true);
        QCOMPARE(conta(QStringLiteral("SELECT IntegradoSet FROM tabChave")), 1);
        GravaIntegradoSet(m_sessao.banco, false);
        QCOMPARE(conta(QStringLiteral("SELECT IntegradoSet FROM tabChave")), 0);
        QVERIFY(!SemOrgaosCadastrados(ReabreBancoData()));
        // Deletes through the handle in Estado(); the reopened database must see the change.
        Estado().BancoData.executa(QStringLiteral("DELETE FROM OrgaosCad"));
        QVERIFY(SemOrgaosCadastrados(ReabreBancoData()));
        QFile::remove(m_p->caminho(NomeBancoData));
        // With the file gone, reopening has to throw and must not leave a new, empty file behind,
        // which would look like a program without bodies.
        QVERIFY_THROWS_EXCEPTION(Erro, ReabreBancoData());
        QVERIFY(!QFileInfo::exists(m_p->caminho(NomeBancoData)));
    }

    // --- Removal ---

    void nomePastaRemovida()
    {
        // The suffix is day, month, year and then the time, each part zero-padded: 5 March 2016 at
        // 14:25:30 gives _05032016_142530.
        QCOMPARE(
            NomePastaRemovida(QStringLiteral("X"), QDateTime(QDate(2016, 3, 5), QTime(14, 25, 30))),
            QStringLiteral("X_05032016_142530"));
        // The stored path has slashes around it; the folder name is what lies between them.
        QCOMPARE(PastaDeCaminho(QStringLiteral("/PMTESTE/")), QStringLiteral("PMTESTE"));
        // Accented letters and digits are allowed. The parent step, a name with a separator and
        // the empty name are refused, since each could lead to a place other than one folder of
        // the program.
        QVERIFY(NomePastaSimples(QStringLiteral("PMSÃOJOSÉ2")));
        QVERIFY(!NomePastaSimples(QStringLiteral("..")));
        QVERIFY(!NomePastaSimples(QStringLiteral("a/b")));
        QVERIFY(!NomePastaSimples(QString()));
    }

    void removeOrgao()
    {
        // A fixed moment makes the new folder name predictable.
        const QDateTime quando(QDate(2016, 3, 5), QTime(14, 25, 30));
        QCOMPARE(RemoveOrgao(m_sessao, QStringLiteral("P001"), quando),
                 ResultadoRenomeacao::Renomeada);
        // The body's database is closed by the removal; an open file could keep the folder from
        // being renamed on Windows.
        QVERIFY(!Estado().BancoOrgao.aberto());
        QVERIFY(!QFileInfo::exists(m_p->caminho(QStringLiteral("PMTESTE"))));
        // Removing a body deletes no data: the database file is still there, under the renamed
        // folder.
        QVERIFY(QFileInfo::exists(
            m_p->caminho(QStringLiteral("PMTESTE_05032016_142530/") + NomeBancoPadrao)));
        QCOMPARE(Estado()
                     .BancoData.escalar(QStringLiteral("SELECT COUNT(*) FROM OrgaosCad"))
                     .toLongLong(),
                 0);
    }

    void removeOrgaoPastaEstranha()
    {
        const QString fora = QDir(m_p->pasta()).filePath(QStringLiteral("../fora"));
        // A copy, so that the altered path stays out of m_sessao.
        Sessao s = m_sessao;
        // The parent step makes this more than a simple folder name, so the rename is refused
        // before anything moves.
        s.caminhoDados = QStringLiteral("/../PMTESTE/");
        QCOMPARE(RemoveOrgao(s, QStringLiteral("P001"), QDateTime::currentDateTime()),
                 ResultadoRenomeacao::SemPermissao);
        QVERIFY(QFileInfo::exists(m_p->caminho(QStringLiteral("PMTESTE/") + NomeBancoPadrao)));
        QVERIFY(!QFileInfo::exists(fora));
        // The registry entry goes even though the folder stays, so a refused rename does not mean
        // that the removal changed nothing.
        QCOMPARE(Estado()
                     .BancoData.escalar(QStringLiteral("SELECT COUNT(*) FROM OrgaosCad"))
                     .toLongLong(),
                 0);
    }
};

VADU_TESTE_NUCLEO(TstConfiguracao)
#include "tst_configuracao.moc"
