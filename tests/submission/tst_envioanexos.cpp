// Each due annex filled through its own load and save, as its window stores it,
// for a municipal and a state body: the annex checks find nothing, a whole run
// writes a file that reads back, and a fault left in one annex gives its rows.
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex01/Despesa.h"
#include "annexes/annex01/Receita.h"
#include "annexes/annex11/Anexo11.h"
#include "annexes/annex11/Anexo11Estadual.h"
#include "annexes/annex11/Anexo11Municipal.h"
#include "annexes/annex11/CriticasEnvio.h"
#include "annexes/annex12/Anexo12.h"
#include "annexes/annex12/CriticasEnvio.h"
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/CriticasEnvio.h"
#include "annexes/statements/Anexo02.h"
#include "annexes/statements/Anexo03.h"
#include "annexes/statements/Anexo04.h"
#include "annexes/statements/Anexo05.h"
#include "annexes/statements/Anexo06.h"
#include "annexes/statements/Anexo07.h"
#include "annexes/statements/Anexo08.h"
#include "annexes/statements/Anexo09.h"
#include "annexes/statements/Anexo10.h"
#include "annexes/statements/CriticasEnvio.h"
#include "classification/Fontes.h"
#include "classification/ui/AcoesClassificacao.h"
#include "platform/Compactador.h"
#include "platform/ui/ImpressaoRelatorio.h"
#include "platform/ui/Janelas.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "submission/ArquivoEnvio.h"
#include "submission/RegistroCriticas.h"
#include "submission/Resumo.h"
#include "submission/ui/RegistraJanelasEnvio.h"
#include "submission/ui/frmGerarDisquete.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace BancoTeste;

namespace {

// Both texts are compared letter by letter with the rows that the Annex 11 check gives, so they
// must follow any change in the program's wording.
const QString A11 = QStringLiteral("11 - Demonstrativo das Despesas com MDE");
const QString Registro11 =
    QStringLiteral("Verificar informações para o campo através do registro de informações.");

// Every value of every line the load gave, as a user types a full statement.
void preenche(ValoresLinhas& v, qint64 centavos = 10000)
{
    // Values are overwritten in place and no line is added, so the set of lines stays what the
    // load returned and an empty load stays empty. The default of 10000 centavos is 100.00 in each
    // cell.
    for (auto it = v.begin(); it != v.end(); ++it)
        for (Moeda& m : *it)
            m = Moeda::deCentavos(centavos);
}

} // namespace

// The tests share one open database and one m_sessao, so they are not independent by themselves:
// init() puts both back before each data row. The filling helpers read the body and period from
// m_sessao, so orgao() has to come before them. QObject stays the first base because moc requires
// it.
class tst_EnvioAnexos : public QObject, public FixtureEnvio
{
    Q_OBJECT

    QStringList m_problemas; // rows of the problems window, when it was shown
    // Times the problems window was asked for. A run with nothing to report must leave it at 0, a
    // run with a fault at exactly 1, however many rows it lists.
    int m_mostrados = 0;
    // Counted by the output handler that initTestCase() installs, which takes the place of real
    // printing.
    int m_resumos = 0;

    // Moves the test to another body. The first letter picks the sphere: P001 gives M and G001
    // gives E, as does any code that does not begin with P.
    void orgao(const QString& codigo)
    {
        m_sessao.codigoOrgao = codigo;
        // The window takes no session argument and works on the current one, so changing m_sessao
        // alone would not reach it.
        FixaSessao(m_sessao);
        defineEsfera(codigo.startsWith(QLatin1Char('P')) ? QStringLiteral("M")
                                                         : QStringLiteral("E"));
    }
    // Read in two places: init() hands the list to preparaEnvio(), and the full run walks it to
    // compare the written file with the live database. Taking a period table out of it also drops
    // that table from the comparison, without any test failing.
    static inline const std::initializer_list<const char*> Tabelas = {
        "tabAnexo03Movimento",
        "tabAnexo04Movimento",
        "tabAnexo04DespesaMovimento",
        "tabAnexo05Movimento",
        "tabAnexo06Movimento",
        "tabAnexo07Movimento",
        "tabAnexo08Movimento",
        "tabAnexo09Movimento",
        "tabAnexo10Movimento",
        "tabAnexo11Movimento",
        "tabAnexo12Movimento",
        "tabAnexo12ControlePercentualMinimo",
        "tabAnexo12ControleRPNIDisponibilidadeCaixa",
        "tabAnexo12RNPInscritosDisponibilidadeCaixa",
        "tabReceitaMovimento",
        "tabDespesaMovimento",
        "tabDespFuncMovimento",
        "Fontes",
        "FontesGovernoMunicipal",
        "FontesGovernoEstadual",
        "tabControleMovimento",
        "tabChave",
        "ClassificacaoInstitucionalOrgao",
        "ClassificacaoInstitucionalUnidadeOrcamentaria",
        "ClassificacaoProgramaticaPrograma",
        "ClassificacaoProgramaticaProjeto",
        "tabResponsavelInformacao",
        "tabResponsavelPreenchimento",
        "tabResponsavelContabilidade",
        "tabResumo",
        "Pessoa",
        "tabAnexo14Movimento",
        "tabAnexo14_Liquidacao",
        "tabAnexo14_Pagamento",
        "tabAnexo14Anulacoes",
        "tabAnexo14_AnulacaoLiquidacao",
        "tabAnexo14AnulacaoPagamento",
        "tabAnexo26ContaBancaria",
        "tabAnexo42ResponsavelAPI"};
    // Asked of Estado() at each call, so no reference is kept across the opening and closing of
    // the body.
    static const Banco& b() { return Estado().BancoOrgao; }
    // The statements are stored under this key, while the account row and the final counts spell
    // it as 201603. A fixture on another period would need those literals changed as well.
    QString bim() const { return m_sessao.chavePeriodo(); }

    static void orgaos()
    {
        // Shared by the _data functions of the two tests that need only the body. It stands
        // outside the slots section, so Qt Test does not run it as a test.
        QTest::addColumn<QString>("codigo");
        QTest::newRow("municipal") << "P001";
        QTest::newRow("estadual") << "G001";
    }

    // Annex 01 as its windows store a line of each kind, for the body's sphere,
    // and Annex 02 rebuilt from it.
    void preencheAnexo01(const QString& codigo)
    {
        // The source and revenue codes below depend on the sphere; the amounts and the expense
        // classification are the same for both bodies.
        const bool municipal = codigo.startsWith(QLatin1Char('P'));
        const QString fonte =
            municipal ? QStringLiteral("1001000000") : QStringLiteral("0100000000");
        // The source is stored first because the revenue and the expense line both name it. A
        // QCOMPARE that fails in a helper returns from the helper only: the calling test is marked
        // as failed but goes on with its next statement.
        QCOMPARE(AcoesFontes::GravaManual(m_sessao, fonte, QStringLiteral("Recursos próprios")),
                 Fontes::Resultado::Concluido);
        LinhaReceita r;
        r.codigo = municipal ? QStringLiteral("11120200") : QStringLiteral("11120500");
        r.fonte = fonte;
        r.inicial = r.atualizada = Moeda::deInteiro(1000);
        r.noBimestre = r.ateBimestre = Moeda::deInteiro(300);
        // An empty text means the line is accepted. On a refusal the comparison leaves the helper,
        // so a refused line is not stored.
        QCOMPARE(Receita::CriticaLinha(r), QString());
        Receita::Inclui(m_sessao, r);
        LinhaDespesa d;
        d.fonte = fonte;
        d.institucional = QStringLiteral("02001");
        d.funcional = QStringLiteral("01031");
        d.programa = QStringLiteral("00120");
        d.projeto = QStringLiteral("00030");
        d.natureza = QStringLiteral("31901100");
        // The amounts shrink from stage to stage: 1000 budgeted, 500 committed, 400 liquidated,
        // 300 paid. The bimester and the year to date are equal, as if nothing had happened in
        // earlier bimesters.
        d.dotInicial = d.dotAtualizada = Moeda::deInteiro(1000);
        d.empBimestre = d.empExercicio = Moeda::deInteiro(500);
        d.liqBimestre = d.liqExercicio = Moeda::deInteiro(400);
        d.pagoExercicio = Moeda::deInteiro(300);
        const Sessao& s = m_sessao;
        // Unlike the revenue check this one needs the session, and a callback that shows errors
        // met while it runs. As above, a refusal keeps the line from being stored.
        QCOMPARE(Despesa::Valida(s, d, [](const QString& contexto) { MostraErro(contexto); }),
                 QString());
        Despesa::Inclui(s, d);
        // Has to follow the saving of the expense line, since the rebuild works from the stored
        // movement and not from d.
        Anexo02::Reconstroi(s.banco, s.periodo);
    }

    // The id of the row of a code table with that code.
    static qint64 id(const char* tabela, const char* coluna, const QString& codigo)
    {
        // Table and column names cannot be bound as SQL parameters, so they are put into the text;
        // only the code is bound. The match is on the code alone, without its parent level: where
        // several rows share a code such as 00, ORDER BY 1 takes the lowest id.
        return b()
            .escalar(QStringLiteral("SELECT %1 FROM %2 WHERE Codigo = ? ORDER BY 1 LIMIT 1")
                         .arg(QLatin1String(coluna), QLatin1String(tabela)),
                     {codigo})
            .toLongLong();
    }

    // Annex 14: a commitment, its liquidation and its payment, through the chain's
    // writer, with the persons and the account they name.
    void preencheAnexo14()
    {
        // The persons and the account are inserted before the chain because their ids go into its
        // records. The creditor has a 14-digit document with type 2, the ordering person an
        // 11-digit one with type 1.
        const qint64 credor = insere("Pessoa", {{"numeroDocumentoIdentificador", "11222333000181"},
                                                {"idTipoDocumentoIdentificador", 2},
                                                {"Nome", "FORNECEDOR"}});
        const qint64 ordenador = insere("Pessoa", {{"numeroDocumentoIdentificador", "52998224725"},
                                                   {"idTipoDocumentoIdentificador", 1},
                                                   {"Nome", "ORDENADOR"},
                                                   {"PessoaOrdenador", 1}});
        const qint64 conta = insere("tabAnexo26ContaBancaria", {{"bimestre_referencia", "201603"},
                                                                {"Banco_idBanco", 1},
                                                                {"numero_agencia", "0001"},
                                                                {"conta_corrente", "123"},
                                                                {"descricao_conta", "MOVIMENTO"}});
        // One writer takes the three records in order, and each needs the id of the one before:
        // re.id goes into the liquidation and rl.id into the payment. Dates run from 1 to 4 May
        // 2016 without going back, and each stage carries the full 100, so nothing is left open.
        Anexo14::Cadeia k(m_sessao, FalhaComCaixa());
        Anexo14::Empenho e;
        e.processoDespesa = QStringLiteral("P-1");
        e.tipoProcedimento = 1;
        e.reciboLicitacao = QStringLiteral("10");
        e.dataProcedimento = QDate(2016, 5, 1);
        e.nota = QStringLiteral("NE1");
        e.tipoEmpenho = 1;
        e.dataEmpenho = QDate(2016, 5, 2);
        e.valor = Moeda::deInteiro(100);
        e.credor = credor;
        e.ordenador = ordenador;
        // Any unit serves, so the lowest id is taken. The table must already have a row, because
        // min() over an empty table gives NULL, which would turn into id 0. The project and the
        // source below are picked in the same way.
        e.unidade = b().escalar("SELECT min(idClassificacaoInstitucionalUnidadeOrcamentaria) FROM "
                                "ClassificacaoInstitucionalUnidadeOrcamentaria")
                        .toLongLong();
        // The function and subfunction are the two parts of the 01031 used in the Annex 01
        // expense: 01 and 031.
        e.funcao = id("ClassificacaoFuncionalFuncao", "idClassificacaoFuncionalFuncao", "01");
        e.subfuncao =
            id("ClassificacaoFuncionalSubfuncao", "idClassificacaoFuncionalSubfuncao", "031");
        e.projeto = b().escalar("SELECT min(idClassificacaoProgramaticaProjeto) FROM "
                                "ClassificacaoProgramaticaProjeto")
                        .toLongLong();
        // The five ids from here on are the levels of the nature 31901100 of the Annex 01 expense,
        // cut as 3, 1, 90, 11 and 00.
        e.categoria = id("ClassificacaoNaturezaCategoriaEconomica",
                         "idClassificacaoNaturezaCategoriaEconomica", "3");
        e.grupo = id("ClassificacaoNaturezaGrupoNaturezaDespesa",
                     "idClassificacaoNaturezaGrupoNaturezaDespesa", "1");
        e.modalidade = id("ClassificacaoNaturezaModalidadeAplicacao",
                          "idClassificacaoNaturezaModalidadeAplicacao", "90");
        e.elemento = id("ClassificacaoNaturezaElementoDespesa",
                        "idClassificacaoNaturezaElementoDespesa", "11");
        e.desdobramento = id("ClassificacaoNaturezaDesdobramentoDespesa",
                             "idClassificacaoNaturezaDesdobramentoDespesa", "00");
        // preencheAnexo01() stores a source, and both callers run it before this helper.
        e.fonte = b().escalar("SELECT min(idFontes) FROM Fontes").toLongLong();
        e.justificativa = QStringLiteral("Compra");
        const auto re = k.insere(e);
        // The refusal text is printed on failure. Leaving here also matters for the next step,
        // which would otherwise use the id of a commitment that was not accepted.
        QVERIFY2(re.aceito, qPrintable(re.mensagem));
        Anexo14::Liquidacao l;
        l.idEmpenho = re.id;
        l.tipoDocumentoFiscal = 1;
        l.processoPagamento = QStringLiteral("PG-1");
        l.numeroDocumentoFiscal = QStringLiteral("123");
        l.serieDocumentoFiscal = QStringLiteral("1");
        l.chave = QStringLiteral("35160511222333000181550010000001231000001234");
        l.dataEmissaoDocumentoFiscal = QDate(2016, 5, 3);
        l.valorFaturado = Moeda::deInteiro(100);
        l.numeroDocumentoLiquidacao = QStringLiteral("L-1");
        l.dataLiquidacao = QDate(2016, 5, 3);
        l.valor = Moeda::deInteiro(100);
        l.credor = credor;
        // The ordering person also answers for the liquidation, so two persons are enough for the
        // whole chain.
        l.responsavel = ordenador;
        const auto rl = k.insere(l);
        QVERIFY2(rl.aceito, qPrintable(rl.mensagem));
        Anexo14::Pagamento pg;
        pg.idLiquidacao = rl.id;
        pg.contaBancaria = conta;
        pg.numeroDocumento = QStringLiteral("OB-1");
        pg.tipoDocumento = QStringLiteral("1");
        pg.data = QDate(2016, 5, 4);
        pg.credor = credor;
        pg.valor = Moeda::deInteiro(100);
        pg.retencao = 37;
        const auto rp = k.insere(pg);
        QVERIFY2(rp.aceito, qPrintable(rp.mensagem));
    }

    // Annexes 03 to 12 typed in full and saved; after each save its check runs
    // when `confere` is set.
    void preencheDemonstrativos(const QString& codigo, bool confere)
    {
        // With `confere` off the checks are left to the window's own run. With it on, a failed
        // comparison returns from this lambda only, so the remaining annexes are still filled and
        // checked and one run can report several of them.
        const auto critica = [&](const RotinaCritica& r) {
            if (confere) QCOMPARE(roda(r), QStringList());
        };
        // This local hides the menu() function that geraComTudoDevido() calls, within this method
        // only.
        const QString menu = QStringLiteral("A");
        {
            Anexo03::Dados d = Anexo03::Carrega(b(), Bimestre::DaChave(bim()), codigo);
            preenche(d.valores);
            // The -1 stands where a column number would go and stores them all: the Annex 03 fault
            // below counts on Anexo03::Colunas stored rows for a single line.
            Anexo03::GravaColuna(b(), Bimestre::DaChave(bim()), d.linhas, d.valores, -1);
            critica(Critica03);
        }
        {
            Anexo04::Dados d = Anexo04::Carrega(b(), Bimestre::DaChave(bim()), menu);
            // Revenue and expense are separate sets of lines with a table each, but they go
            // through one load and one save, so both are filled before saving.
            preenche(d.receita);
            preenche(d.despesa);
            Anexo04::Grava(b(), Bimestre::DaChave(bim()), d.receita, d.despesa);
            critica(Critica04);
        }
        {
            ValoresLinhas v = Anexo05::Carrega(b(), Bimestre::DaChave(bim()));
            preenche(v);
            Anexo05::Grava(b(), Bimestre::DaChave(bim()), v);
            critica(Critica05);
        }
        {
            Anexo06::Dados d = Anexo06::Carrega(b(), Bimestre::DaChave(bim()), menu);
            preenche(d.valores);
            // Besides the lines, this save takes one amount of its own, here 50.00.
            Anexo06::Grava(b(), Bimestre::DaChave(bim()), d.valores, Moeda::deCentavos(5000));
            critica(Critica06);
        }
        {
            // One record for each power, from 1 up to and including Anexo07::Poderes. The Annex 07
            // fault relies on this: its update on Codigo_Poder = 1 touches one record and expects
            // one row.
            for (int poder = 1; poder <= Anexo07::Poderes; ++poder) {
                const DefinicaoRegistro def = Anexo07::Definicao(poder);
                RegistroLivre r(b(), def, Bimestre::DaChave(bim()));
                QVector<QVariant> valores;
                // The values are built by walking the definition, so they come in the order of its
                // fields: amounts get 10.00 and other fields a text such as ÓRGÃO 1. A field added
                // to the definition is filled without a change here.
                for (const CampoRegistro& c : def.campos)
                    valores << (c.tipo == TipoValor::Valor
                                    ? QVariant::fromValue(Moeda::deCentavos(1000))
                                    : QVariant(QStringLiteral("ÓRGÃO %1").arg(poder)));
                r.Inclui(valores);
            }
            critica(Critica07);
        }
        {
            ValoresLinhas v = Anexo08::Carrega(b(), Bimestre::DaChave(bim()));
            preenche(v);
            Anexo08::Grava(b(), Bimestre::DaChave(bim()), v);
            critica(Critica08);
        }
        {
            RegistroLivre r(b(), Anexo09::Definicao(), Bimestre::DaChave(bim()));
            // Exercise, revenue of 3.00 and expense of 1.00 are typed; the last two, result and
            // balance, start empty and are left to Calcula(), which must therefore run before the
            // check and the save.
            Anexo09::Linha l{qint64(2017),
                             QVariant::fromValue(Moeda::deCentavos(300)),
                             QVariant::fromValue(Moeda::deCentavos(100)),
                             {},
                             {}};
            Anexo09::Calcula(b(), Bimestre::DaChave(bim()), l);
            // The sequence number is asked for before the record is included, so it is the one the
            // new line would get. Unlike in the lambda, a failure here leaves the whole method,
            // and Annexes 10 to 12 stay unfilled.
            if (confere)
                QCOMPARE(Anexo09::Critica(Bimestre::DaChave(bim()), r.ProximoSeq(), l, {}),
                         QString());
            r.Inclui({l.exercicio, l.receita, l.despesa, l.resultado, l.saldo});
            critica(Critica09);
        }
        {
            ValoresLinhas v = Anexo10::Carrega(b(), Bimestre::DaChave(bim()));
            preenche(v);
            Anexo10::Grava(b(), Bimestre::DaChave(bim()), v);
            critica(Critica10);
        }
        {
            // Load and save must get the same form, as the two spheres have different ones.
            const Anexo11::Forma& forma = codigo.startsWith(QLatin1Char('P'))
                                              ? Anexo11Municipal::Forma()
                                              : Anexo11Estadual::Forma();
            // The sphere is read from the session here, so it agrees with the form only if orgao()
            // was called with this same code.
            const Anexo11::Contexto ctx{Bimestre::DaChave(bim()), codigo, RetornaEsfera(m_sessao)};
            Anexo11::Dados d = Anexo11::Carrega(b(), forma, ctx);
            preenche(d.valores);
            Anexo11::Grava(b(), forma, ctx, d);
            critica(Critica11);
        }
        {
            Anexo12::Dados d = Anexo12::Carrega(b(), codigo, Bimestre::DaChave(bim()));
            preenche(d.movimento);
            // The control tables come in the same load as the movement and are saved with it. The
            // loop takes each by reference, since filling a copy would save them as loaded.
            for (ValoresLinhas& c : d.controle)
                preenche(c);
            Anexo12::Grava(b(), codigo, Bimestre::DaChave(bim()), d);
            critica(Critica12);
        }
    }

    // Every annex of this version due and typed in full, the fault `sql` left in
    // it, and the generate button of the window pressed.
    std::unique_ptr<frmGerarDisquete> geraComTudoDevido(const QString& codigo, const QString& sql,
                                                        const QString& destino)
    {
        // The body comes first because the menu, the filling helpers and the window all depend on
        // the session it sets.
        orgao(codigo);
        menu({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "14"});
        orgaoEmOrdem();
        preencheAnexo01(codigo);
        preencheDemonstrativos(codigo, false);
        preencheAnexo14();
        // The fault goes in after all the saves, as a later save could write over it, and straight
        // through SQL, because typed values such as Moeda cannot carry a text like 'abc'. An empty
        // text leaves the annexes as saved.
        if (!sql.isEmpty()) b().executa(sql);
        // Created only now, since its load reads the state prepared above.
        auto w = std::make_unique<frmGerarDisquete>();
        // Widgets are found by object name. A renamed one gives a null pointer and the test
        // crashes here instead of failing with a message.
        w->findChild<QLineEdit*>("txtArquivo")->setText(destino);
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // The window's load read the open period and the annexes due of the menu again:
        // the test goes on with the session it left.
        m_sessao = SessaoAtual();
        // The window is handed over alive so that the caller can still read its status label.
        return w;
    }

private Q_SLOTS:
    void initTestCase()
    {
        abreOrgaoMunicipal();
        RegistraJanelasEnvio();
        instalaJanelaProblemas(m_problemas, m_mostrados);
        // The handler captures this object, so it has to be taken out again in cleanupTestCase()
        // before the object goes away.
        ImpressaoRelatorio::InstalaSaida(
            [this](const RelatorioGerado&, ImpressaoRelatorio::Destino, int) { ++m_resumos; });
    }
    void cleanupTestCase()
    {
        ImpressaoRelatorio::InstalaSaida({});
        Janelas::InstalaExibidorModal({});
        // The last data row leaves the session on G001, while the body opened in initTestCase()
        // and closed here is the municipal one.
        m_sessao.codigoOrgao = QStringLiteral("P001");
        FixaSessao(m_sessao);
        fechaOrgaoMunicipal();
    }
    // Each test starts on the municipal body; orgao() changes it for the test.
    void init()
    {
        m_sessao.codigoOrgao = QStringLiteral("P001");
        preparaEnvio(Tabelas);
        // Files of an earlier row would spoil both kinds of test: the full run could find an old
        // file and pass, and the fault rows could find one and fail.
        for (const QString& f : QDir(pastaOrgao()).entryList({"*.lrf", "export*"}))
            QFile::remove(QDir(pastaOrgao()).filePath(f));
        // The tests compare with absolute values, so rows and counts must start from nothing.
        m_problemas.clear();
        m_mostrados = 0;
        m_resumos = 0;
    }
    // It stands among the slots but returns a value, so Qt Test does not run it as a test.
    static QString pastaOrgao() { return CaminhoPrograma(Estado().CaminhoDados); }

    void anexosGravadosPassamNasCriticas_data() { orgaos(); }
    void anexosGravadosPassamNasCriticas()
    {
        QFETCH(QString, codigo);
        orgao(codigo);
        // The statements are checked one at a time right after their saves, before Annex 01 is
        // filled and the body's registers are put in order, so these checks must pass without
        // them.
        preencheDemonstrativos(codigo, true);
        orgaoEmOrdem();
        preencheAnexo01(codigo);
        preencheAnexo14();
        // Annex 14 is checked last, once the persons, classifications and source its records point
        // to are in place.
        QCOMPARE(roda(Critica14), QStringList());
    }

    // Every annex of the bimester due and typed through its own save: the run
    // finds no problem and writes a file that reads back whole.
    void geracaoCompletaGravaOArquivo_data() { orgaos(); }
    // The whole path is exercised here: fill, press the button, then open the written file and
    // compare it with the live database.
    void geracaoCompletaGravaOArquivo()
    {
        QFETCH(QString, codigo);
        QTemporaryDir destino;
        const auto w = geraComTudoDevido(codigo, {}, destino.path());
        // The rows are compared before the count and the label, so that a failure prints which
        // problems were found.
        QCOMPARE(m_problemas, QStringList());
        QCOMPARE(m_mostrados, 0);
        QCOMPARE(w->findChild<QLabel*>("lblStatus")->text(),
                 QStringLiteral("Informações gravadas com sucesso."));
        const QString arquivo = QDir(pastaOrgao()).filePath(NomeArquivoEnvio(m_sessao.periodo));
        QVERIFY(QFile::exists(arquivo));
        // The run leaves the file twice: in the body's own folder and in the folder typed in the
        // window.
        QVERIFY(QFile::exists(QDir(destino.path()).filePath(NomeArquivoEnvio(m_sessao.periodo))));
        QCOMPARE(m_resumos, 1);
        // The summary rows of the due annexes, beside the Annex 01 revenue summary
        // that the program links too.
        QCOMPARE(CalculaResumo(m_sessao).size(), 24);
        QVERIFY(!Receita::Resumo(m_sessao).isEmpty());
        // The file holds the period's rows of every annex as the windows stored them.
        const QString lido = destino.filePath(QStringLiteral("lido.mdb"));
        // Unpacked inside the temporary folder, which is removed with `destino`. In spite of the
        // .mdb ending the content is opened as a SQLite database, where integrity_check answers a
        // single ok when it finds no damage.
        Compactador::Descompacta(arquivo, lido);
        {
            Banco copia = Banco::abre(lido);
            QCOMPARE(copia.escalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                     QStringLiteral("ok"));
            for (const char* t : Tabelas) {
                const QString tabela = QString::fromLatin1(t);
                // The statements' period tables; the Annex 14 chain is a register, kept whole.
                static const QRegularExpression periodo(QStringLiteral("^tabAnexo(0[3-9]|1[0-2])"));
                // The pattern has no end anchor, so tabAnexo04DespesaMovimento and the tabAnexo12
                // control tables count too, while tabAnexo14 and tabAnexo26 names are passed over.
                if (!periodo.match(tabela).hasMatch()) continue;
                const QString sql =
                    QStringLiteral("SELECT count(*) FROM %1 WHERE BimReferencia = '201603'")
                        .arg(tabela);
                const qint64 vivas = b().escalar(sql).toLongLong();
                // Without this, a table left empty on both sides would pass as 0 equal to 0. Only
                // row counts are compared, not the values in the rows.
                QVERIFY2(vivas > 0, t);
                QCOMPARE(copia.escalar(sql).toLongLong(), vivas);
            }
            // No period filter here: preencheAnexo14() made one record of each kind, and the file
            // must hold exactly those.
            for (const char* t :
                 {"tabAnexo14Movimento", "tabAnexo14_Liquidacao", "tabAnexo14_Pagamento"})
                QCOMPARE(
                    copia.escalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t)))
                        .toLongLong(),
                    qint64(1));
            // Closed before the temporary folder is removed, since an open file can keep it from
            // being deleted on some systems.
            copia.fecha();
        }
    }

    // A fault left in one annex of a full run: its row, and no file.
    void falhaDeUmAnexoNaoGravaArquivo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("linhas");
        // Twelve faults for each body. Every row gives the SQL that leaves the fault and the
        // complete list of rows expected, in order, so a side effect on another annex also fails
        // the test.
        for (const char* codigo : {"P001", "G001"}) {
            // SQLite lets a text stand in a numeric column, so the update succeeds and it is left
            // to the check to notice the value.
            QTest::addRow("%s anexo 06 texto", codigo)
                << codigo << "UPDATE tabAnexo06Movimento SET IRPExercicio = 'abc' WHERE Campo = 30"
                << QStringList{linha("06 - Resultado Primário",
                                     "Inscritas em Restos a Pagar não numérico.", Verificar)};
            // A NULL in the same annex is reported as not informed and asks the user to type it,
            // where the text above asks to verify it.
            QTest::addRow("%s anexo 06 linha 42", codigo)
                << codigo
                << "UPDATE tabAnexo06Movimento SET ReceitaAteBimExercicio = NULL WHERE Campo = 42"
                << QStringList{linha("06 - Resultado Primário",
                                     "Receita Ate Bimestre Exercicio do Anexo não informado.",
                                     Digitar)};
            QTest::addRow("%s anexo 05 linha estranha", codigo)
                << codigo << "UPDATE tabAnexo05Movimento SET Campo = 99 WHERE Campo = 1"
                << QStringList{campoInvalido("05 - Resultado Nominal", 99)};
            QTest::addRow("%s anexo 03 linha estranha", codigo)
                << codigo
                << "UPDATE tabAnexo03Movimento SET Campo = '99' WHERE Campo = '1'"
                // One row for each stored month, total and forecast of the line.
                << QStringList(Anexo03::Colunas,
                               campoInvalido("03 - Receita Corrente Líquida", 99));
            QTest::addRow("%s anexo 04 linha estranha", codigo)
                << codigo << "UPDATE tabAnexo04Movimento SET Campo = 99 WHERE Campo = 1"
                << QStringList{campoInvalido("04 - Rec. e Desp. Previdenciárias", 99)};
            QTest::addRow("%s anexo 08 linha estranha", codigo)
                << codigo << "UPDATE tabAnexo08Movimento SET Campo = 99 WHERE Campo = 1"
                << QStringList{campoInvalido("08 - Despesa de Capital", 99)};
            QTest::addRow("%s anexo 10 linha estranha", codigo)
                << codigo << "UPDATE tabAnexo10Movimento SET Campo = 99 WHERE Campo = 1"
                << QStringList{
                       campoInvalido("10 - Alienação de Ativos", 99),
                       linha("10 - Alienação de Ativos",
                             "Campo: 1 - Campo não informado (1 - DESPESA DE CAPITAL ALIENAÇÃO DE "
                             "ATIVOS I ) .",
                             "Verificar dados em registros de informações.")};
            // The unknown line comes first and the absent one second. The double blanks are part
            // of the texts compared.
            QTest::addRow("%s anexo 11 linha estranha", codigo)
                << codigo << "UPDATE tabAnexo11Movimento SET Campo = 999 WHERE Campo = 1"
                << QStringList{
                       linha(A11,
                             "Anexo 11  Movimento para um campo não existente '999' informado.",
                             Registro11),
                       linha(A11,
                             "Anexo 11  Movimento não informado para o campo '1 - 1- RECEITA DE "
                             "IMPOSTOS LÍQUIDA (I)'.",
                             Registro11)};
            // The line is deleted and not renumbered, so only its absence is expected.
            QTest::addRow("%s anexo 12 sem linha", codigo)
                << codigo << "DELETE FROM tabAnexo12Movimento WHERE Campo = 1"
                << QStringList{
                       linha("XII - Despesa com Saúde",
                             "Campo: RECEITA DE IMPOSTOS LÍQUIDA (I), Campo :1 - campo não foi "
                             "informado no movimento.",
                             "Verificar os campos do formulário.")};
            // This fault is in a control table, not in the movement. The expected text names 2015,
            // the year before the fixture's period, and so depends on that period.
            QTest::addRow("%s anexo 12 controle", codigo)
                << codigo
                << "UPDATE tabAnexo12ControleRPNIDisponibilidadeCaixa SET SaldoFinal = NULL WHERE "
                   "campo = 2"
                << QStringList{linha(
                       "12 - Disponibilidade Caixa",
                       "Saldo Final para o campo Restos a Pagar Cancelados ou Prescritos em 2015 "
                       "não informado.",
                       Digitar)};
            // One cleared reference gives three rows under three headings. The headings "14 -
            // Empenhos" and "14 - Empenhos " differ only in the closing blank, which has to stay.
            QTest::addRow("%s anexo 14", codigo)
                << codigo
                << "UPDATE tabAnexo14Movimento SET Pessoa_idPessoa_Ordenador = NULL"
                // The general person check comes first in the run.
                << QStringList{
                       linha("Cadastro de Pessoas",
                             " Existem movimentos sem pessoas relacionadas. Anexo 14 Empenhos "
                             "(Ordenador de Despesa); ",
                             "Verificar e relacionar os dados correspondentes. "),
                       linha("14 - Empenhos",
                             "Empenho: NE1*Nome do Ordenador não informado ou inválido.",
                             "Preencha os Dados do Empenho Corretamente "),
                       linha("14 - Empenhos ",
                             "Anexo 14  - Ordenador de Despesa não foi informado no Emmpenho, "
                             "Processo "
                             "de Despesa Número: P-1.",
                             "Cadastrar o Ordenador de Despesa no Empenho. ")};
            QTest::addRow("%s anexo 07", codigo)
                << codigo
                << "UPDATE tabAnexo07Movimento SET RPNPPagos = NULL WHERE Codigo_Poder = 1"
                << QStringList{linha("07 - Restos a pagar por Poder e Órgão",
                                     "R.P.não Proces.Pagos não informado.", Digitar)};
        }
    }
    void falhaDeUmAnexoNaoGravaArquivo()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, sql);
        QFETCH(QStringList, linhas);
        QTemporaryDir destino;
        // The returned window is not kept and is destroyed at once; what the test needs is already
        // in the members and on disk.
        geraComTudoDevido(codigo, sql, destino.path());
        QCOMPARE(m_problemas, linhas);
        QCOMPARE(m_mostrados, 1);
        // Neither place may hold a file, neither the body's folder nor the typed one, so a fault
        // must stop the run before anything is left behind.
        QVERIFY(!QFile::exists(QDir(pastaOrgao()).filePath(NomeArquivoEnvio(m_sessao.periodo))));
        QVERIFY(!QFile::exists(QDir(destino.path()).filePath(NomeArquivoEnvio(m_sessao.periodo))));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below, after the
// complete class.
VADU_TESTE_JANELAS(tst_EnvioAnexos)
#include "tst_envioanexos.moc"
