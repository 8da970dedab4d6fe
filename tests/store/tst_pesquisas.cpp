/*
 * Runs the PesquisasBanco lookups and ProximoDocumentoPessoa against a test database that is
 * filled once and from then on only queried. Most cases are data rows: a row names a lookup, a
 * table turns that name into a callable, and the answer is compared as text. The expected values
 * rest both on the rows inserted by initTestCase and on reference rows of the scripts, so changing
 * either means revisiting the tables. The sphere of the session and the recorded message boxes are
 * shared between tests and are reset before each row. The failure test closes the shared database
 * and has to reopen it for whatever runs next.
 */
#include "shell/Sessao.h"
#include "store/Pesquisas.h"
#include "store/ui/CaixasArmazem.h"
#include "support/BancoTesteAnexos.h"
#include "support/Executor.h"

#include <QtTest>
#include <functional>
#include <memory>

using namespace BancoTeste;

namespace {

using Pesquisa = std::function<QString(const Sessao&, const QString&)>;

// The one-text lookups by name, so that the tables below can name them.
const QHash<QString, Pesquisa>& tabelaPesquisas()
{
    // Built on the first call and kept for the rest of the run. The lambdas capture nothing and
    // get the session as an argument, so the cached entries still work after the database has been
    // closed and reopened, and they see the period the session has at the moment of the call.
    static const QHash<QString, Pesquisa> p = {
        {QStringLiteral("RetornaIdCategoriaEconomica"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdCategoriaEconomica(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoCategoriaEconomica"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoCategoriaEconomica(s.banco, e);
         }},
        {QStringLiteral("RetornaIdGrupoDespesa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdGrupoDespesa(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoGrupoDespesa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoGrupoDespesa(s.banco, e);
         }},
        {QStringLiteral("RetornaIdModalidadeAplicacao"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdModalidadeAplicacao(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoModalidadeAplicacao"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoModalidadeAplicacao(s.banco, e);
         }},
        {QStringLiteral("RetornaIdElementoDespesa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdElementoDespesa(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoElementoDespesa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoElementoDespesa(s.banco, e);
         }},
        {QStringLiteral("RetornaIdDesdobramentoDespesa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdDesdobramentoDespesa(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoDesdobramentoDespesa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoDesdobramentoDespesa(s.banco, e);
         }},
        {QStringLiteral("RetornaIdFuncao"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdFuncao(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoFuncao"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoFuncao(s.banco, e);
         }},
        {QStringLiteral("RetornaIdSubfuncao"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdSubfuncao(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoSubfuncao"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoSubfuncao(s.banco, e);
         }},
        {QStringLiteral("RetornaIdProjetoSimples"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdProjetoSimples(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoProjeto"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoProjeto(s.banco, e);
         }},
        {QStringLiteral("RetornaIdOrgaoInstitucional"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdOrgaoInstitucional(s.banco, e);
         }},
        {QStringLiteral("RetornaIdIdentificadorUso"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdIdentificadorUso(s.banco, e);
         }},
        {QStringLiteral("RetornaIdGrupoDestinacao"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdGrupoDestinacao(s.banco, e);
         }},
        {QStringLiteral("RetornaIdEspecificacaoFonte"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdEspecificacaoFonte(s.banco, e);
         }},
        {QStringLiteral("RetornaIdFonteGovernoEstadual"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdFonteGovernoEstadual(s.banco, e);
         }},
        {QStringLiteral("RetornaIdFonteGovernoMunicipal"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdFonteGovernoMunicipal(s.banco, e);
         }},
        {QStringLiteral("RetornaIdPessoa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdPessoa(s.banco, e);
         }},
        {QStringLiteral("BuscaIdPessoa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::BuscaIdPessoa(s.banco, e);
         }},
        {QStringLiteral("RetornaDocumentoPessoa"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaDocumentoPessoa(s.banco, e);
         }},
        {QStringLiteral("RetornaIdBanco"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdBanco(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoProgramaProjeto"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoProgramaProjeto(s.banco, e);
         }},
        {QStringLiteral("RetornaIdPrograma"),
         [](const Sessao& s, const QString& e) {
             // Programmes and projects are stored per bimester, so this lookup and
             // RetornaIdProjeto also need the period. The wrapper takes it from the session, which
             // is why the common signature passes a Sessao and not just its database.
             return PesquisasBanco::RetornaIdPrograma(s.banco, s.periodo, e);
         }},
        {QStringLiteral("RetornaIdProjeto"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdProjeto(s.banco, s.periodo, e);
         }},
        {QStringLiteral("RetornaIdUnidadeOrcamentaria"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaIdUnidadeOrcamentaria(s.banco, e);
         }},
        {QStringLiteral("RetornaNomeUnidadeOrcamentaria"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaNomeUnidadeOrcamentaria(s.banco, e);
         }},
        {QStringLiteral("RetornaCodigoUnidadeOrcamentaria"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaCodigoUnidadeOrcamentaria(s.banco, e);
         }},
        {QStringLiteral("RetornaDescricaoElemento"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaDescricaoElemento(s.banco, e);
         }},
        {QStringLiteral("RetornaDescricaoDesdobramento"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::RetornaDescricaoDesdobramento(s.banco, e);
         }},
        {QStringLiteral("BuscaPessoaPorNome"),
         [](const Sessao& s, const QString& e) {
             return PesquisasBanco::BuscaPessoaPorNome(s.banco, e);
         }},
        {QStringLiteral("ProximoDocumentoPessoa"),
         [](const Sessao& s, const QString& e) { return ProximoDocumentoPessoa(s.banco, e); }},
    };
    return p;
}

} // namespace

// The tests share one database, one session and one message recorder. A test that changes any of
// them must leave the inserted rows as they were, because the expected ids, the person count and
// the next document numbers are all computed from them.
class TstPesquisas : public QObject, protected OrgaoMunicipalTeste
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test. Rows that others point to go in first: organs before
    // units, programmes before projects, and municipal sources before Fontes. Keep that order when
    // adding data, so that an id exists by the time it is referenced.
    void initTestCase()
    {
        abreOrgaoMunicipal();

        // Ids and codes are deliberately unequal in this table: code 02 has id 1 and code 03 has
        // id 2. A lookup that returned the code, or a number made from it, would not pass for the
        // id.
        insere(QStringLiteral("ClassificacaoInstitucionalOrgao"),
               {{"idClassificacaoInstitucionalOrgao", 1}, {"codigo", QStringLiteral("02")}});
        insere(QStringLiteral("ClassificacaoInstitucionalOrgao"),
               {{"idClassificacaoInstitucionalOrgao", 2}, {"codigo", QStringLiteral("03")}});
        // The unit keeps only its own nine digits. The full key puts the two digits of the organ
        // in front, so 02 and 001000000 give 02001000000, which has to lead to id 10.
        insere(QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
               {{"idClassificacaoInstitucionalUnidadeOrcamentaria", 10},
                {"ClassificacaoInstitucionalOrgao_idClassInstOrgao", 1},
                {"codigo", QStringLiteral("001000000")},
                {"nome", QStringLiteral("Secretaria de Administração")}});
        insere(QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
               {{"idClassificacaoInstitucionalUnidadeOrcamentaria", 11},
                {"ClassificacaoInstitucionalOrgao_idClassInstOrgao", 2},
                {"codigo", QStringLiteral("002000000")},
                {"nome", QStringLiteral("Secretaria de Saúde")}});

        // Programme 12 with project 3 in the open bimester; the same project and a
        // programme 99 kept only in an earlier one.
        insere(QStringLiteral("ClassificacaoProgramaticaPrograma"),
               {{"idClassificacaoProgramaticaPrograma", 1},
                {"bimestre_referencia", QStringLiteral("201603")},
                {"codigo", QStringLiteral("12")}});
        // The same programme number as id 1, but padded with zeros and filed under 201602. Asking
        // for "00012" in the open bimester must not find this row, which shows that the period is
        // part of the search. It is also the parent of project 5.
        insere(QStringLiteral("ClassificacaoProgramaticaPrograma"),
               {{"idClassificacaoProgramaticaPrograma", 2},
                {"bimestre_referencia", QStringLiteral("201602")},
                {"codigo", QStringLiteral("00012")}});
        insere(QStringLiteral("ClassificacaoProgramaticaPrograma"),
               {{"idClassificacaoProgramaticaPrograma", 3},
                {"bimestre_referencia", QStringLiteral("201602")},
                {"codigo", QStringLiteral("99")}});
        // Projects 5 and 6 both carry number 3, once as "00003" in 201602 and once as "3" in
        // 201603. Lookups that ignore the bimester and lookups that respect it therefore give
        // different ids, and the rows below rely on that.
        insere(QStringLiteral("ClassificacaoProgramaticaProjeto"),
               {{"idClassificacaoProgramaticaProjeto", 5},
                {"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", 2},
                {"bimestre_referencia", QStringLiteral("201602")},
                {"codigo", QStringLiteral("00003")}});
        insere(QStringLiteral("ClassificacaoProgramaticaProjeto"),
               {{"idClassificacaoProgramaticaProjeto", 6},
                {"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", 1},
                {"bimestre_referencia", QStringLiteral("201603")},
                {"codigo", QStringLiteral("3")}});
        insere(QStringLiteral("ClassificacaoProgramaticaProjeto"),
               {{"idClassificacaoProgramaticaProjeto", 7},
                {"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", 3},
                {"bimestre_referencia", QStringLiteral("201602")},
                {"codigo", QStringLiteral("1")}});

        // Sources: municipal 1001 in the open bimester and in an earlier one, 2002
        // only earlier; the state source 0100000000 (id 1 of the scripts) open.
        insere(QStringLiteral("FontesGovernoMunicipal"),
               {{"idFontesGovernoMunicipal", 1}, {"codigo", QStringLiteral("1001")}});
        insere(QStringLiteral("FontesGovernoMunicipal"),
               {{"idFontesGovernoMunicipal", 2}, {"codigo", QStringLiteral("2002")}});
        // A Fontes row ties a source to a bimester and fills just one of the two source columns,
        // municipal or state. Its own id is what RetornaIdFonte answers: the state source has id 1
        // in its table but is reached through Fontes 2.
        insere(QStringLiteral("Fontes"), {{"idFontes", 1},
                                          {"BimReferencia", QStringLiteral("201603")},
                                          {"FontesGovernoMunicipal_idFontesGovernoMunicipal", 1}});
        insere(QStringLiteral("Fontes"), {{"idFontes", 2},
                                          {"BimReferencia", QStringLiteral("201603")},
                                          {"FontesGovernoEstadual_idFontesGovernoEstadual", 1}});
        // Source 2002 is tied to 201602 alone. It can still be found in FontesGovernoMunicipal,
        // but not by the lookups that ask for a source of the open bimester.
        insere(QStringLiteral("Fontes"), {{"idFontes", 3},
                                          {"BimReferencia", QStringLiteral("201602")},
                                          {"FontesGovernoMunicipal_idFontesGovernoMunicipal", 2}});

        // This document has no PF- or PJ- prefix. Its number is far above the prefixed ones, yet
        // the next PF number is still expected to be 42, so it must stay out of that sequence.
        insere(QStringLiteral("Pessoa"),
               {{"idPessoa", 1},
                {"numeroDocumentoIdentificador", QStringLiteral("52998224725")},
                {"Nome", QStringLiteral("JOSÉ DA SILVA")}});
        // Marked as deleted and holding the highest PF number, 41. If the numbering skipped
        // deleted persons, it would continue from the 9 of person 3 and answer 10 instead of 42.
        insere(QStringLiteral("Pessoa"),
               {{"idPessoa", 2},
                {"numeroDocumentoIdentificador", QStringLiteral("PF-00000000041")},
                {"Nome", QStringLiteral("JOHN DOE")},
                {"Deletado", 1}});
        // The percent sign in the name is there for the search by name, where SQL LIKE would
        // otherwise read it as a wildcard.
        insere(QStringLiteral("Pessoa"),
               {{"idPessoa", 3},
                {"numeroDocumentoIdentificador", QStringLiteral("PF-00000000009")},
                {"Nome", QStringLiteral("JANE ROE 100%")}});
        insere(QStringLiteral("Pessoa"),
               {{"idPessoa", 4},
                {"numeroDocumentoIdentificador", QStringLiteral("PJ-00000000007")},
                {"Nome", QStringLiteral("ACME LTDA")}});
    }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    // Qt Test calls this before each data row as well as before each plain test. Boxes left by an
    // earlier case would spoil the checks for an empty list, and the source tests leave the sphere
    // at "E" or blank, so both are reset here.
    void init()
    {
        m_mensagens->limpa();
        defineEsfera(QStringLiteral("M"));
    }

    // Direction 0 looks for the value in the text column and answers the id; direction 1 looks for
    // the id and answers the text column. Wrong arguments are not reported: they give the same
    // empty answer as a value that is not found.
    void buscaCodigoOuId_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("colunaId");
        QTest::addColumn<QString>("colunaTexto");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("direcao");
        QTest::addColumn<QString>("esperado");
        const QString id = QStringLiteral("idBanco");
        const QString cod = QStringLiteral("CodFebraban");
        const QString bco = QStringLiteral("Banco");
        QTest::newRow("codigo para id") << "001" << id << cod << bco << 0 << "1";
        QTest::newRow("id para codigo") << "1" << id << cod << bco << 1 << "001";
        QTest::newRow("id com brancos") << " 1 " << id << cod << bco << 1 << "001";
        // A code is compared as text, so "1" does not match the stored "001". The row before this
        // pair of ideas differs only in direction, where " 1 " is read as an id and its blanks are
        // dropped.
        QTest::newRow("1 nao acha 001") << "1" << id << cod << bco << 0 << "";
        // In direction 1 the value has to be a whole number. Neither "12a" nor "1,5" may be cut
        // down to its leading digits, since "1,5" would then find bank 1 and answer "001".
        QTest::newRow("id nao numerico") << "12a" << id << cod << bco << 1 << "";
        QTest::newRow("id fracionario") << "1,5" << id << cod << bco << 1 << "";
        QTest::newRow("sem linha") << "X99" << id << cod << bco << 0 << "";
        // Code 001 exists, so the empty answer comes from the direction alone: a value other than
        // 0 or 1 selects no search and does not fall back to either of them.
        QTest::newRow("outra direcao") << "001" << id << cod << bco << 2 << "";
        QTest::newRow("tabela em branco") << "001" << id << cod << "  " << 0 << "";
        QTest::newRow("tabela inexistente") << "001" << id << cod << "NaoExiste" << 0 << "";
        // SQL has no bound parameter for a table name, so the name has to be part of the statement
        // text. One that is more than a plain identifier must give an empty answer, even though
        // its first word is a real table.
        QTest::newRow("nome que nao e identificador")
            << "001" << id << cod << "Banco WHERE 1=1 --" << 0 << "";
        // The quotes count as characters of the code being sought. Since the value is compared as
        // data, no bank matches; as part of the statement it would change the condition.
        QTest::newRow("valor nao entra no texto") << "' OR '1'='1" << id << cod << bco << 0 << "";
        // The text column need not be a code. Here id 15 brings back a description, from a table
        // other than Banco, through the same function.
        QTest::newRow("descricao por id")
            << "15"
            << "idClassificacaoNaturezaElementoDespesa"
            << "descricao"
            << "ClassificacaoNaturezaElementoDespesa" << 1 << "Material de Consumo";
    }
    void buscaCodigoOuId()
    {
        QFETCH(QString, valor);
        QFETCH(QString, colunaId);
        QFETCH(QString, colunaTexto);
        QFETCH(QString, tabela);
        QFETCH(int, direcao);
        QFETCH(QString, esperado);
        // The column is declared as int because QFETCH needs the very type given to addColumn; the
        // cast then narrows it to the qint16 passed to the lookup. The rows use only 0, 1 and 2,
        // so nothing is lost.
        QCOMPARE(PesquisasBanco::BuscaCodigoOuId(m_sessao.banco, valor, colunaId, colunaTexto,
                                                 tabela, qint16(direcao)),
                 esperado);
        // This applies to the failing rows too: a table that does not exist must yield an empty
        // answer without showing the user a box.
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void pesquisas_data()
    {
        QTest::addColumn<QString>("funcao");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("esperado");
        // Lets the rows below be written with plain literals. The function name is converted from
        // Latin-1, which suffices for ASCII identifiers, while expected texts with accents are
        // passed as QStringLiteral.
        const auto linha = [](const char* nome, const char* funcao, const QString& entrada,
                              const QString& esperado) {
            QTest::newRow(nome) << QString::fromLatin1(funcao) << entrada << esperado;
        };
        // Reference rows of the scripts.
        linha("categoria", "RetornaIdCategoriaEconomica", "4", "2");
        // In this table id 1 has code 3 and id 2 has code 4, so a search made in the wrong
        // direction cannot give the right answer by chance.
        linha("codigo categoria", "RetornaCodigoCategoriaEconomica", "1", "3");
        linha("grupo", "RetornaIdGrupoDespesa", "3", "3");
        // The answer "0" is a real code, that of group 7. Only an empty string means that nothing
        // was found, so callers must not treat "0" as a miss.
        linha("codigo grupo", "RetornaCodigoGrupoDespesa", "7", "0");
        linha("modalidade", "RetornaIdModalidadeAplicacao", "90", "13");
        linha("codigo modalidade", "RetornaCodigoModalidadeAplicacao", "17", "99");
        linha("elemento", "RetornaIdElementoDespesa", "30", "15");
        linha("codigo elemento", "RetornaCodigoElementoDespesa", "9", "13");
        linha("desdobramento", "RetornaIdDesdobramentoDespesa", "01", "2");
        // Code 01 is not unique among the desdobramentos: the row above expects id 2 for it, yet
        // id 8 has the same code. Going from id to code and back can therefore end on another row.
        linha("codigo desdobramento", "RetornaCodigoDesdobramentoDespesa", "8", "01");
        linha("funcao", "RetornaIdFuncao", "04", "4");
        linha("codigo funcao", "RetornaCodigoFuncao", "4", "04");
        linha("subfuncao", "RetornaIdSubfuncao", "122", "8");
        linha("codigo subfuncao", "RetornaCodigoSubfuncao", "8", "122");
        linha("codigo subfuncao em branco", "RetornaCodigoSubfuncao", "", "");
        linha("uso", "RetornaIdIdentificadorUso", "0", "1");
        linha("estadual", "RetornaIdFonteGovernoEstadual", "0100000000", "1");
        // This searches the table of municipal sources itself, without a bimester, so 2002 is
        // found although its only Fontes row belongs to 201602. RetornaIdFonte gives an empty
        // answer for the same code.
        linha("municipal", "RetornaIdFonteGovernoMunicipal", "2002", "2");
        linha("municipal inexistente", "RetornaIdFonteGovernoMunicipal", "9999", "");
        linha("pessoa", "RetornaIdPessoa", "52998224725", "1");
        // The deleted flag does not hide a person from this lookup: person 2 is still found by
        // document.
        linha("pessoa excluida", "BuscaIdPessoa", "PF-00000000041", "2");
        linha("pessoa inexistente", "RetornaIdPessoa", "00000000000", "");
        linha("documento", "RetornaDocumentoPessoa", "4", "PJ-00000000007");
        linha("documento de id em branco", "RetornaDocumentoPessoa", " ", "");
        linha("banco", "RetornaIdBanco", "001", "1");
        // Classification of the body.
        linha("orgao", "RetornaIdOrgaoInstitucional", "03", "2");
        // The match is on the exact text with no regard to the bimester, so "00003" leads to
        // project 5 of 201602 and not to project 6, which is stored as "3".
        linha("projeto simples ignora bimestre", "RetornaIdProjetoSimples", "00003", "5");
        linha("codigo projeto", "RetornaCodigoProjeto", "6", "3");
        // Goes from project 5 to its programme, id 2, and answers that code as it is stored. The
        // zeros of "00012" are kept, just as the row above keeps the bare "3".
        linha("programa do projeto", "RetornaCodigoProgramaProjeto", "5", "00012");
        linha("programa de projeto inexistente", "RetornaCodigoProgramaProjeto", "99", "");
        linha("programa do bimestre", "RetornaIdPrograma", "12", "1");
        // The code is not normalised here: "00012" exists only in 201602, and programme 12 of the
        // open bimester is not accepted in its place.
        linha("programa de outro bimestre", "RetornaIdPrograma", "00012", "");
        // The key is five digits of programme followed by five of project. 0001200003 splits into
        // 00012 and 00003, which must match the "12" and "3" stored for 201603 and give id 6.
        // Unlike RetornaIdPrograma, this lookup has to see past the leading zeros.
        linha("projeto chave", "RetornaIdProjeto", "0001200003", "6");
        linha("projeto so em outro bimestre", "RetornaIdProjeto", "0009900001", "");
        // Programme 12 exists in the open bimester but has no project 4. Finding the first half of
        // the key is not enough.
        linha("projeto sem par", "RetornaIdProjeto", "0001200004", "");
        linha("unidade", "RetornaIdUnidadeOrcamentaria", "02001000000", "10");
        // Unit 001000000 exists and so does organ 03, but the unit belongs to organ 02. Both parts
        // must agree, otherwise units with equal codes in different organs would be mixed up.
        linha("unidade de outro orgao", "RetornaIdUnidadeOrcamentaria", "03001000000", "");
        linha("orgao inexistente", "RetornaIdUnidadeOrcamentaria", "99001000000", "");
        linha("nome unidade", "RetornaNomeUnidadeOrcamentaria", "03002000000",
              QStringLiteral("Secretaria de Saúde"));
        // The reverse path joins the code of the organ to that of the unit: 02 and 001000000 give
        // the eleven digits that RetornaIdUnidadeOrcamentaria accepts.
        linha("codigo unidade", "RetornaCodigoUnidadeOrcamentaria", "10", "02001000000");
        linha("codigo unidade inexistente", "RetornaCodigoUnidadeOrcamentaria", "77", "");
        // Descriptions from a nature code.
        linha("elemento da natureza", "RetornaDescricaoElemento", "33903001",
              QStringLiteral("Material de Consumo"));
        // Digits five and six of the nature code are the element and the last two are the
        // desdobramento, so 31901301 asks for 01 within element 13.
        linha("desdobramento do elemento 13", "RetornaDescricaoDesdobramento", "31901301",
              QStringLiteral("Contribuição Patronal para o Regime Geral de Previdência Social "
                             "- INSS"));
        // Again desdobramento 01, but under element 51. The text differs from that of element 13,
        // so the element has to take part in the search.
        linha("desdobramento do elemento 51", "RetornaDescricaoDesdobramento", "44905101",
              QStringLiteral("Construção de Prédios Públicos"));
        // Element 13 has no desdobramento 04 of its own. The answer stays empty instead of
        // borrowing the 04 of another element.
        linha("elemento 13 so os seus", "RetornaDescricaoDesdobramento", "31901304", "");
        // For element 30 the search is not limited to the element, so 04 does bring a description.
        // Together with the row above, which ends in the same two digits, this separates the two
        // ways of searching.
        linha("elemento 30 de qualquer elemento", "RetornaDescricaoDesdobramento", "33903004",
              QStringLiteral("Reformas e Ampliações"));
        // Persons.
        linha("nome", "BuscaPessoaPorNome", "silva", "1");
        // The row above shows that part of a name is enough and that case is ignored: "silva"
        // finds JOSÉ DA SILVA. Here "100%" must find person 3 by the percent sign itself.
        linha("nome com curinga literal", "BuscaPessoaPorNome", "100%", "3");
        // In SQL LIKE an underscore stands for any one character and would match every name. Taken
        // literally it is in none of them, so the answer is -1.
        linha("curinga nao casa tudo", "BuscaPessoaPorNome", "_", "-1");
        // A failed search by name answers "-1", while the other lookups in this table answer an
        // empty string. Callers have to test for the right one.
        linha("nome ausente", "BuscaPessoaPorNome", "NINGUEM", "-1");
        // The highest PF number is 41, so the next is 42, filled with zeros to eleven digits. The
        // prefix is not part of the answer.
        linha("proximo PF conta excluidos", "ProximoDocumentoPessoa", "PF", "00000000042");
        linha("proximo PJ", "ProximoDocumentoPessoa", "PJ", "00000000008");
        // PF and PJ are numbered apart, and a prefix without any document starts at 1.
        linha("proximo sem documento", "ProximoDocumentoPessoa", "PX", "00000000001");
    }
    void pesquisas()
    {
        QFETCH(QString, funcao);
        QFETCH(QString, entrada);
        QFETCH(QString, esperado);
        // A name missing from the table would make value() return an empty std::function, and
        // calling that throws. Checking first makes a mistyped row fail with the name it used.
        QVERIFY2(tabelaPesquisas().contains(funcao), qPrintable(funcao));
        QCOMPARE(tabelaPesquisas().value(funcao)(m_sessao, entrada), esperado);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void fontesPorEsfera_data()
    {
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QString>("funcao");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("municipal") << "M"
                                   << "RetornaIdFonte"
                                   << "1001"
                                   << "1";
        // The municipal code 2002 exists, but its Fontes row is from 201602, so the open bimester
        // has no id to offer.
        QTest::newRow("municipal de outro bimestre") << "M"
                                                     << "RetornaIdFonte"
                                                     << "2002"
                                                     << "";
        QTest::newRow("municipal nao ve estadual") << "M"
                                                   << "RetornaIdFonte"
                                                   << "0100000000"
                                                   << "";
        // The answer 2 is the id of the Fontes row, not the id 1 of the state source it points to.
        QTest::newRow("estadual") << "E"
                                  << "RetornaIdFonte"
                                  << "0100000000"
                                  << "2";
        QTest::newRow("estadual nao ve municipal") << "E"
                                                   << "RetornaIdFonte"
                                                   << "1001"
                                                   << "";
        // RetornaIdFonte and RetornaCodigoFonte treat a blank sphere as municipal.
        QTest::newRow("sem esfera e municipal") << ""
                                                << "RetornaIdFonte"
                                                << "1001"
                                                << "1";
        QTest::newRow("codigo municipal") << "M"
                                          << "RetornaCodigoFonte"
                                          << "1"
                                          << "1001";
        QTest::newRow("codigo estadual") << "E"
                                         << "RetornaCodigoFonte"
                                         << "2"
                                         << "0100000000";
        QTest::newRow("codigo sem esfera e municipal") << ""
                                                       << "RetornaCodigoFonte"
                                                       << "1"
                                                       << "1001";
        QTest::newRow("busca municipal") << "M"
                                         << "BuscaCodigoFonte"
                                         << "1"
                                         << "1001";
        // BuscaCodigoFonte takes a blank sphere the other way, as state. Fontes 2 then yields its
        // state code, and Fontes 1, which has only a municipal source, yields nothing. The two
        // functions are not interchangeable when the sphere is unset.
        QTest::newRow("busca sem esfera e estadual") << ""
                                                     << "BuscaCodigoFonte"
                                                     << "2"
                                                     << "0100000000";
        QTest::newRow("busca sem esfera nao ve municipal") << ""
                                                           << "BuscaCodigoFonte"
                                                           << "1"
                                                           << "";
    }
    void fontesPorEsfera()
    {
        QFETCH(QString, esfera);
        QFETCH(QString, funcao);
        QFETCH(QString, entrada);
        QFETCH(QString, esperado);
        // Must come before the lookup, which reads the sphere from the session. It replaces the
        // "M" set by init, and init restores that before the next row.
        defineEsfera(esfera);
        // These three take the whole session because the answer depends on its sphere. The name in
        // a data row must be one of these keys, since an unknown one gives an empty function that
        // throws when called.
        const QHash<QString, Pesquisa> f = {
            {QStringLiteral("RetornaIdFonte"),
             [](const Sessao& s, const QString& e) {
                 return PesquisasBanco::RetornaIdFonte(s, e);
             }},
            {QStringLiteral("RetornaCodigoFonte"),
             [](const Sessao& s, const QString& e) {
                 return PesquisasBanco::RetornaCodigoFonte(s, e);
             }},
            {QStringLiteral("BuscaCodigoFonte"), [](const Sessao& s, const QString& e) {
                 return PesquisasBanco::BuscaCodigoFonte(s, e);
             }}};
        QCOMPARE(f.value(funcao)(m_sessao, entrada), esperado);
    }

    void existeFonte()
    {
        defineEsfera(QStringLiteral("E")); // the sphere is not consulted
        QVERIFY(PesquisasBanco::ExisteFonteMunicipal(m_sessao.banco, m_sessao.periodo,
                                                     QStringLiteral("1001")));
        // Source 2002 is known but not tied to the open bimester, and the 9999 that follows is not
        // known at all. Both count as absent.
        QVERIFY(!PesquisasBanco::ExisteFonteMunicipal(m_sessao.banco, m_sessao.periodo,
                                                      QStringLiteral("2002")));
        QVERIFY(!PesquisasBanco::ExisteFonteMunicipal(m_sessao.banco, m_sessao.periodo,
                                                      QStringLiteral("9999")));
        QVERIFY(PesquisasBanco::ExisteFonteEstadual(m_sessao.banco, m_sessao.periodo,
                                                    QStringLiteral("0100000000")));
        // 1001 is present for the same bimester, but as a municipal source. The state check must
        // not accept it.
        QVERIFY(!PesquisasBanco::ExisteFonteEstadual(m_sessao.banco, m_sessao.periodo,
                                                     QStringLiteral("1001")));
    }

    void contagemDePessoas()
    {
        // Counts the four persons inserted by initTestCase, so adding another one there means
        // changing this figure.
        QCOMPARE(PesquisasBanco::ContarPessoas(m_sessao.banco),
                 qint64(4)); // the deleted person too
    }

    void falhasDoBanco()
    {
        fechaBanco(m_sessao);
        // The generic lookup and its members answer empty without a box.
        QCOMPARE(PesquisasBanco::RetornaIdBanco(m_sessao.banco, QStringLiteral("001")), QString());
        // Checked at this point because ProximoDocumentoPessoa adds a box further down, after
        // which an empty list could no longer be expected.
        QVERIFY(m_mensagens->caixas.isEmpty());
        // The others let the failure reach the caller.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, PesquisasBanco::ContarPessoas(m_sessao.banco));
        QVERIFY_THROWS_EXCEPTION(ErroBanco,
                                 PesquisasBanco::RetornaIdPrograma(m_sessao.banco, m_sessao.periodo,
                                                                   QStringLiteral("12")));
        // The next document number shows its box and answers empty.
        QCOMPARE(ProximoDocumentoPessoa(m_sessao.banco, QStringLiteral("PF")), QString());
        // Reopened ahead of the checks on the box: a failing QCOMPARE leaves the function at once,
        // and the database would stay closed for the cleanup that follows.
        reabreBanco(m_sessao);
        // Exactly one box, from the next document number. The calls that threw must not have shown
        // one as well, or the user would be told twice once the caller reports the error.
        QCOMPARE(m_mensagens->caixas.size(), 1);
        // Only the start of the text is fixed, which leaves the wording after it free to vary.
        QVERIFY(m_mensagens->ultima().texto.startsWith(QStringLiteral("Erro Carregando Código")));
        QCOMPARE(m_mensagens->ultima().icone, Icone::Critico);
    }
};

VADU_TESTE_NUCLEO(TstPesquisas)
#include "tst_pesquisas.moc"
