/*
 * Runs the Anexo 14 checks against a test database and compares the exact text they return. One
 * set-up slot inserts the register rows and keeps the generated ids. The data slots then copy a
 * valid field list, change a few fields and pair the result with the expected message, where an
 * empty message means acceptance. The matching test slots pass the list on by position and also
 * require that no message box was shown. Two further tests break the database or feed values that
 * make a check throw, and look at the error text, the boxes and the items gathered before the
 * failure.
 */
#include "annexes/annex14/CriticasAnexo14.h"
#include "support/BancoTesteAnexos.h"
#include "support/Executor.h"

#include <QtTest>
#include <memory>

using namespace BancoTeste;

namespace {

// The error box a check's own failure shows, as the check run's dialogue shows it.
void caixaErroCriticas(const QString& contexto, const std::exception& erro)
{
    // Serves as the callback for the submission and annulment checks. What it shows ends up in
    // m_mensagens, which is how falhas can count the boxes and read their context text.
    MostraErro(contexto, erro);
}

// Ends many of the liquidation and annulment items but not all of them, so an expected text has to
// place it item by item. Joining the items with it would not match.
const QString CR = QStringLiteral("\r");

// The base row with some fields replaced.
QStringList com(QStringList base, std::initializer_list<std::pair<int, QString>> trocas)
{
    // The list arrives by value, so the shared valid rows stay untouched. An index must already
    // exist in the list, since nothing is appended, and if an index is given twice the later value
    // wins.
    for (const auto& [i, v] : trocas)
        base[i] = v;
    return base;
}

// Fields of the commitment entry check, in its order.
enum Entrada {
    // The values count from zero and serve as list indexes. A new field therefore has to take the
    // same place here, in EntradaValida and in the argument list of validaEntrada; a mismatch
    // still compiles, because the fields are all strings.
    eProcesso,
    eAcao,
    ePeriodo,
    eProcessoDespesa,
    eTipoProcedimento,
    eRecibo,
    eDataProcedimento,
    eNota,
    eTipoEmpenho,
    eDataEmpenho,
    eValor,
    eCredor,
    eUnidade,
    eFuncional,
    eProgramatica,
    eNatureza,
    eFonte,
    eOrdenador,
    eRecurso,
    eJustificativa
};
// The codes are joined strings that must agree with the rows of initTestCase. The unit 02001000000
// is body 02 followed by unit 001000000, and 00120003 is program 0012 followed by project 0003.
// The nature 33903001 reads as category 3, group 3, modality 90, element 30 and breakdown 01,
// which the rows of entrada_data alter one part at a time.
const QStringList EntradaValida = {"P-1",      "I",          "201603",      "P-1",   "1",
                                   "",         "05/02/2016", "NE-100",      "O",     "10/02/2016",
                                   "1.000,00", "1",          "02001000000", "04122", "00120003",
                                   "33903001", "1001",       "2",           "1",     ""};

QString validaEntrada(const Sessao& s, const QStringList& v)
{
    // This check takes the session and answers with a plain string, empty when the entry is
    // accepted. It gets no error callback, so a failure has to come back in the same string.
    return ValidaEmpenhoAnexo14(s, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                v[10], v[11], v[12], v[13], v[14], v[15], v[16], v[17], v[18],
                                v[19]);
}

// Fields of the commitment submission check.
enum Empenho {
    // The order differs from that of the entry check, and the classification arrives as separate
    // database ids instead of joined codes. The two sets of indexes must not be mixed.
    mNota,
    mProcesso,
    mTipo,
    mFonte,
    mCredor,
    mOrdenador,
    mRecurso,
    mData,
    mValor,
    mCategoria,
    mGrupo,
    mModalidade,
    mElemento,
    mDesdobramento,
    mSubfuncao,
    mRecibo,
    mPeriodo
};
// Creditor 1 and authoriser 2 are the ids CpfValido and CpfOrdenador. The classification values
// are ids too: category 1, group 3, modality 13, element 15, breakdown 2 and subfunction 8, the
// same ones the NE-DUP row is stored with.
const QStringList EmpenhoValido = {"NE-1", "P-1",        "1",       "1", "1",     "2",
                                   "1",    "10/02/2016", "1000,00", "1", "3",     "13",
                                   "15",   "2",          "8",       "",  "201603"};

FaltasRegistro validaEmpenho(const QStringList& v)
{
    // Unlike the entry check, the result carries two parts: valido, and texto with the faults
    // found. The callback receives an exception raised inside the check, so the test sees a box
    // and not a thrown error.
    return ValidaEmpenhosAnexo14(banco(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                 v[9], v[10], v[11], v[12], v[13], v[14], v[15], v[16],
                                 caixaErroCriticas);
}

enum Liquidacao {
    lEmpenho,
    lTipoDocumento,
    lProcessoPagamento,
    lNumeroDocumento,
    lSerie,
    lEmissao,
    lChave,
    lFaturado,
    lDocumentoLiquidacao,
    lData,
    lValor,
    lCredor,
    lResponsavel,
    lPeriodo
};

FaltasRegistro validaLiquidacao(const QStringList& v)
{
    return ValidaLiquidacoesAnexo14(banco(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                    v[9], v[10], v[11], v[12], v[13], caixaErroCriticas);
}

// The order is that of both pagamentoValido and the arguments in validaPagamento. Values start at
// zero and are used directly as indexes.
enum Pagamento { pLiquidacao, pConta, pTipo, pNumero, pData, pCredor, pValor, pRetencao, pPeriodo };

FaltasRegistro validaPagamento(const QStringList& v)
{
    return ValidaPagamentosAnexo14(banco(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                   caixaErroCriticas);
}

// Differs from PeriodoInvalido by a single character: two blanks follow the first full stop here
// and one there. An empty period gives this text and a non-numeric one gives the other, so tidying
// the blanks would make the comparisons fail.
const QString PeriodoVazio = QStringLiteral(
    "*Há inconsistências no seu banco de dados.  Favor entrar em contato com Suporte do VADU.");
const QString PeriodoInvalido = QStringLiteral(
    "*Há inconsistências no seu banco de dados. Favor entrar em contato com Suporte do VADU.");

// Persons of the register.
enum Pessoa {
    // The numbers are the idPessoa values of the inserted rows, counted on from 1. The valid lists
    // write 1 and 2 as literals, so the first two entries have to keep their places.
    CpfValido = 1,
    CpfOrdenador,
    CnpjValido,
    CpfInvalido,
    CnpjInvalido,
    Exterior,
    Curto,
    UnidadePermitida
};

} // namespace

// QObject has to be the first base, as moc requires. The session and the recorded messages come
// from the other base and are shared by the tests, so a test that closes the database or renames a
// table must restore it before it can return.
class TstCriticasAnexo14 : public QObject, protected OrgaoMunicipalTeste
{
    Q_OBJECT
    qint64 m_empenhoEntrega = 0, m_empenhoSemEntrega = 0, m_empenhoSemTipo = 0;
    // Row ids filled in by initTestCase and zero until then. Qt Test runs that slot ahead of the
    // data slots, so the lists built from these members see the real ids.
    qint64 m_liquidacao = 0, m_pagamento = 0;

    QStringList liquidacaoValida() const
    {
        // Built on demand because the commitment id is known only after the insert. That
        // commitment has procurement type 1, so the fiscal document fields, from its type to its
        // key, are filled in.
        return {QString::number(m_empenhoEntrega),
                "1",
                "PP-1",
                "NF-1",
                "1",
                "10/02/2016",
                "CHAVE",
                "100,00",
                "L-1",
                "11/02/2016",
                "100,00",
                "1",
                "2",
                "201603"};
    }
    QStringList pagamentoValido() const
    {
        // Account 1 is the one registered for period 201603. Retention 37 is the case the row
        // names call principal, which needs an account; the rows with retention 1 pass without
        // one.
        return {QString::number(m_liquidacao),
                "1",
                "1",
                "123",
                "10/02/2016",
                "1",
                "100,00",
                "37",
                "201603"};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come first, since the inserts below need the open database. The order of the
        // inserts follows the references: a parent row is written before the rows that carry its
        // id.
        abreOrgaoMunicipal();

        insere(QStringLiteral("ClassificacaoInstitucionalOrgao"),
               {{"idClassificacaoInstitucionalOrgao", 1}, {"codigo", QStringLiteral("02")}});
        insere(QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
               {{"idClassificacaoInstitucionalUnidadeOrcamentaria", 10},
                {"ClassificacaoInstitucionalOrgao_idClassInstOrgao", 1},
                {"codigo", QStringLiteral("001000000")}});
        // Program 0012 and project 0003 make up the eight-digit code 00120003 of EntradaValida.
        // The project points at its program, so the pair can be looked up together.
        insere(QStringLiteral("ClassificacaoProgramaticaPrograma"),
               {{"idClassificacaoProgramaticaPrograma", 1},
                {"bimestre_referencia", QStringLiteral("201603")},
                {"codigo", QStringLiteral("0012")}});
        insere(QStringLiteral("ClassificacaoProgramaticaProjeto"),
               {{"idClassificacaoProgramaticaProjeto", 6},
                {"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", 1},
                {"bimestre_referencia", QStringLiteral("201603")},
                {"codigo", QStringLiteral("0003")}});
        // The register's own form: five digits each.
        insere(QStringLiteral("ClassificacaoProgramaticaPrograma"),
               {{"idClassificacaoProgramaticaPrograma", 2},
                {"bimestre_referencia", QStringLiteral("201603")},
                {"codigo", QStringLiteral("00013")}});
        // With program 00013 this gives the ten-digit code 0001300004, split five and five. The
        // eight-digit form splits four and four, so both lengths have a matching pair in the
        // register.
        insere(QStringLiteral("ClassificacaoProgramaticaProjeto"),
               {{"idClassificacaoProgramaticaProjeto", 7},
                {"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", 2},
                {"bimestre_referencia", QStringLiteral("201603")},
                {"codigo", QStringLiteral("00004")}});
        insere(QStringLiteral("FontesGovernoMunicipal"),
               {{"idFontesGovernoMunicipal", 1}, {"codigo", QStringLiteral("1001")}});
        // A second source that is also registered. It lets the row for the same note with another
        // source pass the classification lookup, so that the source alone separates it from the
        // recorded commitment.
        insere(QStringLiteral("FontesGovernoMunicipal"),
               {{"idFontesGovernoMunicipal", 2}, {"codigo", QStringLiteral("2002")}});
        insere(QStringLiteral("Fontes"), {{"idFontes", 1},
                                          {"BimReferencia", QStringLiteral("201603")},
                                          {"FontesGovernoMunicipal_idFontesGovernoMunicipal", 1}});
        insere(QStringLiteral("Fontes"), {{"idFontes", 2},
                                          {"BimReferencia", QStringLiteral("201603")},
                                          {"FontesGovernoMunicipal_idFontesGovernoMunicipal", 2}});

        // The lengths matter as much as the digits. PF-12345678 has 11 characters like a CPF, yet
        // is no number. The last document is 13 digits and a blank, 14 characters like a CNPJ. In
        // 12345678900 the check digits should be 09, so it fails on the last one, while the
        // nine-character entry has the length of neither kind.
        const std::pair<int, const char*> pessoas[] = {{CpfValido, "52998224725"},
                                                       {CpfOrdenador, "11144477735"},
                                                       {CnpjValido, "11222333000181"},
                                                       {CpfInvalido, "12345678900"},
                                                       {CnpjInvalido, "11222333000100"},
                                                       {Exterior, "PF-12345678"},
                                                       {Curto, "12345678 "},
                                                       {UnidadePermitida, "0100010000199 "}};
        for (const auto& [id, documento] : pessoas)
            insere(QStringLiteral("Pessoa"),
                   {{"idPessoa", id},
                    {"numeroDocumentoIdentificador", QString::fromLatin1(documento)}});
        // Holds the same text as the document of UnidadePermitida, trailing blank included. This
        // row is what lets that creditor pass although its document is no CNPJ.
        insere(QStringLiteral("UGs_Permitidas"), {{"codigo", QStringLiteral("0100010000199 ")}});

        // A commitment already recorded: the duplicate of the entry check.
        insere(QStringLiteral("tabAnexo14Movimento"),
               {{"nota_empenho", QStringLiteral("NE-DUP")},
                {"ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO", 10},
                {"ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca", 8},
                {"ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj", 6},
                {"ClassificacaoNaturezaCategoriaEconomica_id", 1},
                {"ClassificacaoNaturezaGrupoNaturezaDespesa_id", 3},
                {"ClassificacaoNaturezaModalidadeAplicacao_id", 13},
                {"ClassificacaoNaturezaElementoDespesa_id", 15},
                {"ClassificacaoNaturezaDesdobramentoDespesa_id", 2},
                {"Fonte_idFonte", 1}});
        // Procurement types 1 (delivery required) and 39 (not required), and none.
        m_empenhoEntrega =
            insere(QStringLiteral("tabAnexo14Movimento"),
                   {{"nota_empenho", QStringLiteral("NE-2")},
                    {"TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio", 1}});
        m_empenhoSemEntrega =
            insere(QStringLiteral("tabAnexo14Movimento"),
                   {{"nota_empenho", QStringLiteral("NE-3")},
                    {"TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio", 39}});
        // The procurement type is left out altogether. The liquidation rows use this commitment to
        // show that a missing type, like type 39, does not demand a fiscal document.
        m_empenhoSemTipo = insere(QStringLiteral("tabAnexo14Movimento"),
                                  {{"nota_empenho", QStringLiteral("NE-4")}});
        // Hangs on the commitment inserted above and is the parent of the payment below, so these
        // three inserts cannot change places.
        m_liquidacao = insere(QStringLiteral("tabAnexo14_Liquidacao"),
                              {{"Anexo14Empenho_idAnexo14Empenho", m_empenhoEntrega}});
        m_pagamento = insere(
            QStringLiteral("tabAnexo14_Pagamento"),
            {{"idAnexo14Pagamento", 70}, {"Anexo14Liquidacao_idAnexo14Liquidacao", m_liquidacao}});
        // Period and id both matter: the valid payment names account 1 in movement 201603.
        // Accounts 0 and 99 are never inserted, which the not-found rows depend on.
        insere(QStringLiteral("tabAnexo26ContaBancaria"),
               {{"idAnexo26ContaBancaria", 1},
                {"bimestre_referencia", QStringLiteral("201603")},
                {"Banco_idBanco", 1}});
    }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    // Qt Test calls this before each test function and again before each data row, so a box from
    // one row cannot count against the next. Inside a single function nothing is cleared, which is
    // why falhas empties the list itself between its steps.
    void init() { m_mensagens->limpa(); }

    // --- The commitment entry check ---

    void entrada_data()
    {
        // The column names are looked up at run time by QFETCH, so they must match the variable
        // names in entrada, as must the types.
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("esperado");
        const QStringList& v = EntradaValida;
        const QString datas = QStringLiteral(
            " Data de realização do Procedimento Licitatório ou Data do empenho estão em "
            "branco/vazias;");
        const QString formato =
            QStringLiteral(" Datas informadas estão em formato incorreto ou incompletas;");
        const QString dataValida = QStringLiteral(
            " Informe uma data válida para (Data mais antiga possível é 01/01/1970);");
        const QString incompletas = QStringLiteral(
            " As informações com relação as Classificação Institucional, Funcional, Natureza da "
            "Despesa e/ou Fonte de Recurso está(ão) incompletas/incorretas;");
        const QString duplicado = QStringLiteral(
            " Um empenho com mesma Nota de Empenho, Classificação Institucional, Funcional e "
            "Programática já foi lançado;");

        QTest::newRow("valido") << v << "";
        // Five fields are empty but a single message is expected: the entry check reports the
        // first fault it meets, unlike the submission checks, which gather theirs. The
        // institutional field comes first.
        QTest::newRow("todas as classificacoes vazias")
            << com(v, {{eUnidade, ""},
                       {eFuncional, ""},
                       {eProgramatica, ""},
                       {eNatureza, ""},
                       {eFonte, ""}})
            << "Classificação Institucional não preenchida;";
        // Two blanks count as empty, so the field is judged after trimming and not by its length.
        QTest::newRow("funcional vazia")
            << com(v, {{eFuncional, "  "}}) << "Classificação Funcional não preenchida;";
        QTest::newRow("programatica vazia")
            << com(v, {{eProgramatica, ""}}) << "Classificação Programática não preenchida;";
        QTest::newRow("natureza vazia")
            << com(v, {{eNatureza, ""}}) << "Natureza de Despesa não preenchida;";
        // The first digit becomes 7 and the rest stays valid, so the message can only concern the
        // category. The next nature rows move along the code in the same way: 8 as second digit,
        // 77 as third and fourth, 77 as fifth and sixth, ZZ at the end.
        QTest::newRow("categoria")
            << com(v, {{eNatureza, "73903001"}}) << "Categoria Economica inválida;";
        // Two faults at once fix the order: the parts of the nature are judged before the source
        // is tested for being empty. The two blanks in the expected text are part of the message.
        QTest::newRow("grupo antes da fonte vazia")
            << com(v, {{eNatureza, "38903001"}, {eFonte, ""}}) << "Grupo de Despesa  inválido;";
        QTest::newRow("modalidade")
            << com(v, {{eNatureza, "33773001"}}) << "Modalidade da Aplicação inválida;";
        QTest::newRow("elemento") << com(v, {{eNatureza, "33907701"}})
                                  << "Elemento de Despesa inválida;";
        QTest::newRow("desdobramento")
            << com(v, {{eNatureza, "339030ZZ"}}) << "Desdobramento de Despesa inválido;";
        QTest::newRow("fonte vazia")
            << com(v, {{eFonte, ""}}) << "Fonte de recusos não preenchida;";
        // Procedure type 42 is excused from both dates. The row below has the same empty dates
        // with type 1 and is refused, so the type is what decides.
        QTest::newRow("tipo 42 sem datas")
            << com(v, {{eTipoProcedimento, "42"}, {eDataEmpenho, ""}, {eDataProcedimento, ""}})
            << "";
        QTest::newRow("datas vazias")
            << com(v, {{eDataEmpenho, ""}, {eDataProcedimento, ""}}) << datas;
        // One blank date is enough for the message, although the commitment date is still filled
        // in.
        QTest::newRow("so a data do procedimento em branco")
            << com(v, {{eDataProcedimento, "   "}}) << datas;
        // 1/1/2016 is a real date but has 8 characters where dd/mm/yyyy has 10, so the answer is
        // the format message and not the invalid-date one.
        QTest::newRow("data de oito caracteres") << com(v, {{eDataEmpenho, "1/1/2016"}}) << formato;
        QTest::newRow("antes de 1970") << com(v, {{eDataEmpenho, "01/01/1969"}}) << dataValida;
        // The first permitted day itself passes, so the comparison with 01/01/1970 must let
        // equality through.
        QTest::newRow("1970 passa") << com(v, {{eDataProcedimento, "01/01/1970"}}) << "";
        // Ten characters in the right shape, but February has no 31st. The expected text is the
        // one given for dates before 1970, so both cases share a message.
        QTest::newRow("data inexistente")
            << com(v, {{eDataProcedimento, "31/02/2016"}}) << dataValida;
        QTest::newRow("unidade desconhecida") << com(v, {{eUnidade, "99001000000"}}) << incompletas;
        // Project 0003 exists but program 0099 does not. A known project cannot make up for an
        // unknown program.
        QTest::newRow("programa desconhecido")
            << com(v, {{eProgramatica, "00990003"}}) << incompletas;
        QTest::newRow("programa e projeto de cinco digitos")
            << com(v, {{eProgramatica, "0001300004"}}) << "";
        QTest::newRow("programa de cinco digitos desconhecido")
            << com(v, {{eProgramatica, "0009900004"}}) << incompletas;
        QTest::newRow("fonte desconhecida") << com(v, {{eFonte, "7777"}}) << incompletas;
        QTest::newRow("valor de letras")
            << com(v, {{eValor, "abc"}})
            << " As informações com relação ao valor do Empenho está incompletas/incorretas;";
        QTest::newRow("valor vazio")
            << com(v, {{eValor, " "}})
            << " As informações com relação ao valor do Empenho está incompletas/incorretas;";
        QTest::newRow("ordenador vazio")
            << com(v, {{eOrdenador, ""}})
            << " As informações com relação ao Credor ou Ordenador da Despesa esta(ão) "
               "incompletas/incorretas;";
        // The blanks around the note must be ignored in the comparison. The other fields of
        // EntradaValida resolve to the ids stored with NE-DUP, for example source 1001 to id 1, so
        // the whole key matches.
        QTest::newRow("duplicado") << com(v, {{eNota, " NE-DUP "}}) << duplicado;
        QTest::newRow("duplicado sem inclusao") << com(v, {{eNota, "NE-DUP"}, {eAcao, "A"}}) << "";
        QTest::newRow("mesma nota outra fonte")
            << com(v, {{eNota, "NE-DUP"}, {eFonte, "2002"}}) << "";
    }
    void entrada()
    {
        QFETCH(QStringList, campos);
        QFETCH(QString, esperado);
        QCOMPARE(validaEntrada(m_sessao, campos), esperado);
        // Holds for refused rows as well, since this check reports through its return value and
        // leaves showing it to the caller.
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void entradaComFalhaRecusa()
    {
        // Closing the connection forces an error in the middle of the check. The answer is stored
        // and the database reopened before anything is verified, because a failing QVERIFY returns
        // at once and would leave the later tests without a database.
        fechaBanco(m_sessao);
        const QString resposta = validaEntrada(m_sessao, EntradaValida);
        reabreBanco(m_sessao);
        QVERIFY(resposta.startsWith(
            QStringLiteral("Erro ao tentar validar dados do Anexo 14 - Empenho: ")));
        // The prefix tested above is 52 characters long, so more than 55 means at least 4
        // characters of detail follow it. The wording of the driver's own error is not fixed.
        QVERIFY(resposta.size() > 55);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    // --- The submission checks ---

    void empenhos_data()
    {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("esperado");
        const QStringList& v = EmpenhoValido;
        const auto p = [](int id) { return QString::number(id); };
        QTest::newRow("valido") << v << "";
        // Both faults appear in one text, so this check goes on after the first. The period comes
        // first in the message although it is the last argument.
        QTest::newRow("periodo e nota vazios")
            << com(v, {{mPeriodo, " "}, {mNota, ""}})
            << PeriodoVazio + "*Número do Empenho não informado ou inválido";
        QTest::newRow("periodo nao numerico") << com(v, {{mPeriodo, "2016A1"}}) << PeriodoInvalido;
        // The items follow the order of the check, not of the arguments: the source has index 3
        // but is reported after the breakdown. Only the creditor and authoriser items end in a
        // full stop.
        QTest::newRow("todos os ids vazios")
            << com(v, {{mProcesso, ""},
                       {mTipo, ""},
                       {mCategoria, ""},
                       {mGrupo, ""},
                       {mModalidade, ""},
                       {mElemento, ""},
                       {mDesdobramento, ""},
                       {mFonte, ""},
                       {mCredor, ""},
                       {mOrdenador, ""}})
            << "*Número do Processo não informado ou inválido"
               "*Tipo do Empenho não informado ou inválido"
               "*Categoria Econômica não informada ou inválida"
               "*Grupo da Natureza da Despesa não informado ou inválido"
               "*Modalidade de Aplicação não informada ou inválida"
               "*Elemento de Despesa não informado ou inválido"
               "*Desdobramento de Despesa não informado ou inválido"
               "*Fonte dos Recursos não informada ou inválida"
               "*Nome do Credor não informado ou inválido."
               "*Nome do Ordenador não informado ou inválido.";
        QTest::newRow("credor cnpj") << com(v, {{mCredor, p(CnpjValido)}}) << "";
        // Passes through the UGs_Permitidas row, as 13 digits and a blank cannot pass as a CNPJ.
        QTest::newRow("credor unidade permitida") << com(v, {{mCredor, p(UnidadePermitida)}}) << "";
        QTest::newRow("credor do exterior") << com(v, {{mCredor, p(Exterior)}}) << "";
        // The document of the person is appended to the message, so the expected text depends on
        // the value stored in initTestCase and not on the id passed in.
        QTest::newRow("credor cpf invalido")
            << com(v, {{mCredor, p(CpfInvalido)}}) << "* Pessoa Credor inválido. 12345678900";
        QTest::newRow("credor cnpj invalido")
            << com(v, {{mCredor, p(CnpjInvalido)}}) << "* Pessoa Credor inválido. 11222333000100";
        // With nine characters the document is not called invalid, only not registered. The blank
        // at the end of the expected text belongs to the stored document.
        QTest::newRow("credor de nove so e procurado")
            << com(v, {{mCredor, p(Curto)}}) << "* Pessoa Credor não cadastrado. 12345678 ";
        // No person has id 99, so there is no document to append and the message ends in its own
        // blank.
        QTest::newRow("credor inexistente")
            << com(v, {{mCredor, "99"}}) << "* Pessoa Credor não cadastrado. ";
        // The same person is accepted as creditor a few rows above. The authoriser has to have a
        // CPF, so a valid CNPJ counts as invalid for this role.
        QTest::newRow("ordenador com cnpj") << com(v, {{mOrdenador, p(CnpjValido)}})
                                            << "* Pessoa Responsável inválido. 11222333000181";
        // An unknown authoriser yields two items, invalid and not registered, where an unknown
        // creditor yields just the second. The empty document leaves a blank after each.
        QTest::newRow("ordenador inexistente")
            << com(v, {{mOrdenador, "99"}})
            << "* Pessoa Responsável inválido. * Pessoa Responsável não cadastrado. ";
        QTest::newRow("data incompleta")
            << com(v, {{mData, "1/2/2016"}})
            << "*Data do Empenho não informada, inválida ou incompleta. '1/2/2016'";
        // Five years before 2016 is 2011, and this is the last day before that year. The date is
        // well formed, so the refusal comes from its age; the message is the same as for an
        // incomplete date.
        QTest::newRow("data antes do exercicio menos cinco")
            << com(v, {{mData, "31/12/2010"}})
            << "*Data do Empenho não informada, inválida ou incompleta. '31/12/2010'";
        QTest::newRow("valor e subfuncao")
            << com(v, {{mValor, "abc"}, {mSubfuncao, "x"}})
            << "*Valor do Empenho não informado ou inválido. 'abc'"
               "*Classificacao de SubFunção não informada ou inválida. 'x'";
        // 2147483647 is the largest signed 32-bit integer. It passes and the next number is
        // refused, which pins the limit from both sides.
        QTest::newRow("recibo no limite") << com(v, {{mRecibo, "2147483647"}}) << "";
        QTest::newRow("recibo acima do limite")
            << com(v, {{mRecibo, "2147483648"}})
            << "*Recibo Anexo 38 com formato inválido (valor maior do que o permitido) . "
               "'2147483648'";
        // These 24 digits do not fit in 64 bits either, where the largest value has 19. The text
        // must still say too large and not non-numeric, so a failed conversion alone cannot choose
        // the message.
        QTest::newRow("recibo muito longo")
            << com(v, {{mRecibo, "123456789012345678901234"}})
            << "*Recibo Anexo 38 com formato inválido (valor maior do que o permitido) . "
               "'123456789012345678901234'";
        QTest::newRow("recibo nao numerico")
            << com(v, {{mRecibo, "12a"}})
            << "*Recibo Anexo 38 com formato inválido (Não Numérico) . '12a'";
    }
    void empenhos()
    {
        QFETCH(QStringList, campos);
        QFETCH(QString, esperado);
        const FaltasRegistro f = validaEmpenho(campos);
        // The flag and the text are tied together: a valid record has no text, and a refused one
        // must name at least one fault.
        QCOMPARE(f.valido, esperado.isEmpty());
        QCOMPARE(f.texto, esperado);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void liquidacoes_data()
    {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("esperado");
        // Taken by value because the list is built by a function that reads the ids stored by
        // initTestCase.
        const QStringList v = liquidacaoValida();
        const QString semEntrega = QString::number(m_empenhoSemEntrega);
        QTest::newRow("valida") << v << "";
        QTest::newRow("sem empenho")
            << com(v, {{lEmpenho, ""}}) << "*Sem empenho relacionado." + CR;
        // An unknown commitment adds two items, and the carriage return follows only the second.
        // The period fault is reported ahead of them, although the period is the last argument.
        QTest::newRow("empenho inexistente depois do periodo")
            << com(v, {{lEmpenho, "9999"}, {lPeriodo, ""}})
            << PeriodoVazio + "* empenho não encontrado.*Liquidacao não relacionado." + CR;
        // Procurement type 39 needs no delivery, so the whole fiscal document may be empty. With
        // type 1 the same gaps are faults, as the row for the empty fiscal document shows.
        QTest::newRow("sem exigencia de entrega") << com(v, {{lEmpenho, semEntrega},
                                                             {lTipoDocumento, ""},
                                                             {lNumeroDocumento, ""},
                                                             {lEmissao, ""},
                                                             {lSerie, ""},
                                                             {lChave, ""}})
                                                  << "";
        QTest::newRow("empenho sem tipo")
            << com(v, {{lEmpenho, QString::number(m_empenhoSemTipo)}, {lTipoDocumento, ""}}) << "";
        QTest::newRow("documento fiscal vazio")
            << com(v, {{lTipoDocumento, ""}, {lNumeroDocumento, ""}, {lEmissao, " "}})
            << "*Tipo documento fiscal." + CR + "*Número do Documento Fiscal." + CR +
                   "*Data de Emissao do Documento Fiscal." + CR;
        QTest::newRow("tipo fiscal inexistente")
            << com(v, {{lTipoDocumento, "99"}}) << "* Tipo Documento Fiscal não encontrado.";
        // Document type 25 needs both series and key. The next row leaves the series empty under
        // type 3 and passes, so the requirement depends on the type.
        QTest::newRow("tipo 25 sem serie e chave")
            << com(v, {{lTipoDocumento, "25"}, {lSerie, ""}, {lChave, ""}})
            << "*Série do Número do Documento Fiscal." + CR + "*DENFOP." + CR;
        QTest::newRow("tipo 3 sem serie") << com(v, {{lTipoDocumento, "3"}, {lSerie, ""}}) << "";
        // The date is valid in form but too old, and it gives the same short item as a missing one
        // would in this list. Each of the seven items ends in a carriage return.
        QTest::newRow("demais campos")
            << com(v, {{lProcessoPagamento, ""},
                       {lFaturado, ""},
                       {lDocumentoLiquidacao, ""},
                       {lData, "31/12/2010"},
                       {lValor, "x"},
                       {lCredor, ""},
                       {lResponsavel, ""}})
            << "*Número do Processo de Pagamento." + CR + "*Valor Faturado." + CR +
                   "*Número do Documento da Liquidação." + CR + "*Data da Liquidação." + CR +
                   "*Valor da Liquidacao." + CR + "*Pessoa Credor." + CR + "*Pessoa Responsável." +
                   CR;
        // Items about a person's document carry no carriage return, so the second follows directly
        // on the digits of the first. The responsible person needs a CPF here too.
        QTest::newRow("pessoas invalidas")
            << com(v, {{lCredor, QString::number(CpfInvalido)},
                       {lResponsavel, QString::number(CnpjValido)}})
            << "* Pessoa Credor inválido. 12345678900* Pessoa Responsável inválido. "
               "11222333000181";
    }
    void liquidacoes()
    {
        QFETCH(QStringList, campos);
        QFETCH(QString, esperado);
        const FaltasRegistro f = validaLiquidacao(campos);
        QCOMPARE(f.valido, esperado.isEmpty());
        QCOMPARE(f.texto, esperado);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void pagamentos_data()
    {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("esperado");
        const QStringList v = pagamentoValido();
        // Repeats the number, date and period as they were passed in and ends in a blank. Some
        // items begin with a blank of their own, such as the one for the value, which leaves two
        // in a row; others do not.
        const QString cabecalho =
            QStringLiteral("Doc. Pagamento: 123 de 10/02/2016 do Movimento 201603 ");
        QTest::newRow("valido") << v << "";
        QTest::newRow("so o valor vazio")
            << com(v, {{pValor, ""}}) << cabecalho + " * Valor Pagamento.";
        QTest::newRow("principal sem conta")
            << com(v, {{pConta, ""}}) << cabecalho + "* Conta Corrente.";
        // Zero is treated as an account to look up in the principal case, hence not found instead
        // of missing. With retention 1 the same zero passes, as does an empty account.
        QTest::newRow("principal com conta zero")
            << com(v, {{pConta, "0"}}) << cabecalho + "* Conta Corrente não encontrada.";
        QTest::newRow("retencao com conta zero") << com(v, {{pConta, "0"}, {pRetencao, "1"}}) << "";
        QTest::newRow("retencao sem conta") << com(v, {{pConta, ""}, {pRetencao, "1"}}) << "";
        // A retention may leave the account out, but an account that is given must exist: 99 is
        // looked up and refused.
        QTest::newRow("retencao com conta inexistente")
            << com(v, {{pConta, "99"}, {pRetencao, "1"}})
            << cabecalho + "* Conta Corrente não encontrada.";
        QTest::newRow("sem retencao")
            << com(v, {{pRetencao, " "}}) << cabecalho + "*Nenhuma retenção selecionada.";
        // 999 is accepted and 4 is not, so the permitted types are no simple range starting at 1.
        QTest::newRow("tipo 999") << com(v, {{pTipo, "999"}}) << "";
        QTest::newRow("tipo 4") << com(v, {{pTipo, "4"}})
                                << cabecalho + "* Tipo Documento Pagamento inválido.";
        QTest::newRow("tipo vazio")
            << com(v, {{pTipo, ""}}) << cabecalho + " * Tipo do documento de pagamento.";
        // The heading shows the period exactly as given, 2016x, even though it is also reported as
        // a fault. In this check the period item follows the one about the liquidation.
        QTest::newRow("liquidacao vazia e periodo")
            << com(v, {{pLiquidacao, ""}, {pPeriodo, "2016x"}})
            << "Doc. Pagamento: 123 de 10/02/2016 do Movimento 2016x * Sem liquidação "
               "relacionada." +
                   PeriodoInvalido;
        QTest::newRow("liquidacao inexistente")
            << com(v, {{pLiquidacao, "9999"}}) << cabecalho + "* liquidação não encontrada.";
        // The heading is still built from bad fields: the empty number leaves two blanks before
        // the date. 10/02/16 is refused for its two-digit year.
        QTest::newRow("documento, data e credor")
            << com(v, {{pNumero, ""}, {pData, "10/02/16"}, {pCredor, ""}})
            << "Doc. Pagamento:  de 10/02/16 do Movimento 201603  * Número do documento de "
               "pagamento. * Data do documento de pagamento. * Pessoa Credor.";
    }
    void pagamentos()
    {
        QFETCH(QStringList, campos);
        QFETCH(QString, esperado);
        const FaltasRegistro f = validaPagamento(campos);
        QCOMPARE(f.valido, esperado.isEmpty());
        QCOMPARE(f.texto, esperado);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void anulacoes_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("esperado");
        // The ids are turned into text because the checks take strings. They come from the rows
        // inserted in initTestCase, so a valid row refers to a record that exists.
        const QString emp = QString::number(m_empenhoEntrega);
        const QString liq = QString::number(m_liquidacao);
        const QString pag = QString::number(m_pagamento);
        // Commitment and liquidation: id, note, value, reason, date, period.
        QTest::newRow("empenho valido")
            << "E" << QStringList{emp, "AN-1", "10,00", "Erro", "12/02/2016", "201603"} << "";
        // The period item stands second, after the missing link, while the other items follow the
        // argument order. The period text has no carriage return of its own.
        QTest::newRow("empenho tudo vazio")
            << "E" << QStringList{"", "", "", "", "", ""}
            << "*Sem Empenho Relacionado." + CR + PeriodoVazio + "*Nota Anulacao do Empenho." + CR +
                   "*Valor da Anulação do Empenho." + CR + "*Motivo Anulação do Empenho." + CR +
                   "*Data de Anulação do Empenho." + CR;
        // An unknown id does not stop the check, since the value x is reported as well.
        QTest::newRow("empenho inexistente")
            << "E" << QStringList{"9999", "AN-1", "x", "Erro", "12/02/2016", "201603"}
            << "* Empenho não encontrado.*Valor da Anulação do Empenho." + CR;
        QTest::newRow("liquidacao valida")
            << "L" << QStringList{liq, "AN-2", "5", "Erro", "12/02/2016", "201603"} << "";
        // The date is reported before the reason although the reason is passed first, and neither
        // item ends in a carriage return. The commitment annulment differs on both points.
        QTest::newRow("liquidacao sem data e motivo")
            << "L" << QStringList{liq, "AN-2", "5", "", "", "201603"}
            << "*Data de Anulação de Liquidação*Motivo de Anulação de Liquidação";
        QTest::newRow("liquidacao vazia")
            << "L" << QStringList{"", "", "", "x", "12/02/2016", "20A603"}
            << "*Sem Liquidação relacionada." + CR + PeriodoInvalido +
                   "*Nota da Anulação de Liquidação." + CR + "*Valor Anulado de Liquidação." + CR;
        QTest::newRow("liquidacao inexistente")
            << "L" << QStringList{"9999", "AN-2", "5", "x", "12/02/2016", "201603"}
            << "* Liquidação não encontrada.";
        // Payment: id, note, value, date, reason, period.
        QTest::newRow("pagamento valido")
            << "P" << QStringList{pag, "AN-3", "1,50", "12/02/2016", "Erro", "201603"} << "";
        // 2016-02-12 has ten characters and names a real day, but not in the form dd/mm/yyyy, so
        // length alone does not make a date acceptable.
        QTest::newRow("pagamento data e motivo")
            << "P" << QStringList{pag, "AN-3", "1,50", "2016-02-12", " ", "201603"}
            << "*Data de Anulação de Pagamento*Motivo de Anulação de Pagamento";
        QTest::newRow("pagamento vazio")
            << "P" << QStringList{"", "", "abc", "12/02/2016", "x", "201603"}
            << "*Sem Pagamento relacionado." + CR + "*Nota da Anulação de Pagamento." + CR +
                   "*Valor Anulado de Pagamento." + CR;
        QTest::newRow("pagamento inexistente")
            << "P" << QStringList{"9999", "AN-3", "1", "12/02/2016", "x", "201603"}
            << "* Pagamento não encontrado.";
    }
    void anulacoes()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, campos);
        QFETCH(QString, esperado);
        // The fourth and fifth fields are reason and date for types E and L but date and reason
        // for P. The branches below pass them on as they stand, so each row must already have the
        // order of its check.
        const QStringList& c = campos;
        FaltasRegistro f;
        if (tipo == QLatin1String("E"))
            f = ValidaAnulacoesEmpenhoAnexo14(banco(), c[0], c[1], c[2], c[3], c[4], c[5],
                                              caixaErroCriticas);
        else if (tipo == QLatin1String("L"))
            f = ValidaAnulacoesLiquidacaoAnexo14(banco(), c[0], c[1], c[2], c[3], c[4], c[5],
                                                 caixaErroCriticas);
        else
            f = ValidaAnulacoesPagamentoAnexo14(banco(), c[0], c[1], c[2], c[3], c[4], c[5],
                                                caixaErroCriticas);
        QCOMPARE(f.valido, esperado.isEmpty());
        QCOMPARE(f.texto, esperado);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    // --- Failures: the box with the check's text, false, the items found so far ---

    void falhas()
    {
        // A fiscal document type that is no number cannot be compared with the list.
        const FaltasRegistro tipoFiscal =
            validaLiquidacao(com(liquidacaoValida(), {{lTipoDocumento, "x"}}));
        // The conversion of x throws after the not-found item was added. The caller gets false and
        // that item, and the callback shows one box.
        QVERIFY(!tipoFiscal);
        QCOMPARE(tipoFiscal.texto, QStringLiteral("* Tipo Documento Fiscal não encontrado."));
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QVERIFY(m_mensagens->ultima().texto.startsWith(
            QStringLiteral("Erro Ao tentar validar dados do Anexo 14 - Liquidacao")));

        // A retention that is no number: the items stay bare, without the heading.
        m_mensagens->limpa();
        // The empty period provides an item found before the failure. Without it the comparison
        // could not tell a kept text from a lost one.
        const FaltasRegistro retencao =
            validaPagamento(com(pagamentoValido(), {{pRetencao, "x"}, {pPeriodo, ""}}));
        QVERIFY(!retencao);
        QCOMPARE(retencao.texto, PeriodoVazio);
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QVERIFY(m_mensagens->ultima().texto.startsWith(
            QStringLiteral("Erro Ao tentar validar dados do Anexo 14 - Pagamentos")));

        // A creditor document that cannot be checked against the permitted unit codes.
        m_mensagens->limpa();
        // Renaming the table makes the lookup of permitted units fail while the rest of the
        // database keeps working. The creditor needs a 14-character document to reach that lookup,
        // and the empty note leaves an item to compare.
        banco().executa(QStringLiteral("ALTER TABLE UGs_Permitidas RENAME TO UGs_Fora"));
        const FaltasRegistro comCnpj = validaEmpenho(
            com(EmpenhoValido, {{mNota, ""}, {mCredor, QString::number(CnpjValido)}}));
        // The name is restored before the first check of the result, since a failing QVERIFY or
        // QCOMPARE leaves the function and the table would stay missing for later code.
        banco().executa(QStringLiteral("ALTER TABLE UGs_Fora RENAME TO UGs_Permitidas"));
        QVERIFY(!comCnpj);
        QCOMPARE(comCnpj.texto, QStringLiteral("*Número do Empenho não informado ou inválido"));
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QVERIFY(m_mensagens->ultima().texto.startsWith(
            QStringLiteral("Erro Ao Tentar validar dados do Anexo 14 - Empenhos")));

        // Listed in the order of the calls below, because box i is compared with text i.
        const QString contextos[] = {
            QStringLiteral("Erro Ao tentar validar dados do Anexo 14 - Liquidacao"),
            QStringLiteral("Erro ao tentar validar dados do Anexo 14 - Anulações de Empenhos"),
            QStringLiteral("Erro ao tentar validar dados do Anexo 14 - Anulações de Liquidações"),
            QStringLiteral("Erro ao tentar validar dados do Anexo 14 - Anulações de Pagamentos"),
        };
        m_mensagens->limpa();
        fechaBanco(m_sessao);
        // The variable empenho holds the result of the liquidation check. The liquidation list is
        // valid, so with the connection closed a false can only come from the failure.
        const bool empenho = validaLiquidacao(liquidacaoValida()).valido;
        const bool anulaEmpenho =
            ValidaAnulacoesEmpenhoAnexo14(banco(), "1", "AN", "1", "x", "12/02/2016", "201603",
                                          caixaErroCriticas)
                .valido;
        const bool anulaLiquidacao =
            ValidaAnulacoesLiquidacaoAnexo14(banco(), "1", "AN", "1", "x", "12/02/2016", "201603",
                                             caixaErroCriticas)
                .valido;
        // Date before reason, the reverse of the two calls above.
        const bool anulaPagamento =
            ValidaAnulacoesPagamentoAnexo14(banco(), "1", "AN", "1", "12/02/2016", "x", "201603",
                                            caixaErroCriticas)
                .valido;
        // Reopened before the results are examined, so that a failed comparison cannot leave the
        // connection closed.
        reabreBanco(m_sessao);
        QVERIFY(!empenho && !anulaEmpenho && !anulaLiquidacao && !anulaPagamento);
        // One box for each of the four calls. The function returns here if the count differs,
        // which keeps the index in the loop below within the list.
        QCOMPARE(m_mensagens->caixas.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(m_mensagens->caixas.at(i).texto.startsWith(contextos[i]),
                     qPrintable(m_mensagens->caixas.at(i).texto));
    }
};

// The moc file is included after the class because Q_OBJECT is used in a .cpp file. Without that
// include the meta-object code of the class would be missing and the program would not link.
VADU_TESTE_NUCLEO(TstCriticasAnexo14)
#include "tst_criticasanexo14.moc"
