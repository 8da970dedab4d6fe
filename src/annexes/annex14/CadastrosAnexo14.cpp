/*
 * Runs a fixed list of existence queries on the body database, in order, and answers the text of
 * the first one that fails, or an empty text when all pass. A query that throws also refuses, with
 * the error's description in the text. The menu's gate goes through a function slot for the whole
 * process when one was installed, and otherwise falls back on the list itself.
 */
#include "CadastrosAnexo14.h"

#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

namespace {

// The queries select the constant 1, so a null answer can only mean that no row was found, never a
// found row with an empty column.
bool existe(const Sessao& s, const QString& sql, const QVariantList& parametros = {})
{
    return !s.banco.escalar(sql, parametros).isNull();
}

// A plain function pointer is enough because the tests capture nothing; all they need comes in
// with the session.
struct Teste
{
    QString mensagem;
    bool (*passa)(const Sessao&);
};

bool temPessoaAtiva(const Sessao& s)
{
    return existe(s, QStringLiteral("SELECT 1 FROM Pessoa WHERE Deletado = 0 LIMIT 1"));
}

bool temFonteDaEsfera(const Sessao& s)
{
    // Any sphere other than "E" is checked against the municipal sources. The inner join leaves
    // out a source that is not linked to the table of that sphere.
    if (RetornaEsfera(s) == QLatin1String("E"))
        return existe(s, QStringLiteral("SELECT 1 FROM Fontes f INNER JOIN FontesGovernoEstadual e "
                                        "ON e.idFontesGovernoEstadual = "
                                        "f.FontesGovernoEstadual_idFontesGovernoEstadual LIMIT 1"));
    return existe(s, QStringLiteral("SELECT 1 FROM Fontes f INNER JOIN FontesGovernoMunicipal m "
                                    "ON m.idFontesGovernoMunicipal = "
                                    "f.FontesGovernoMunicipal_idFontesGovernoMunicipal LIMIT 1"));
}

bool temPrograma(const Sessao& s)
{
    return existe(s, QStringLiteral("SELECT 1 FROM ClassificacaoProgramaticaPrograma LIMIT 1"));
}

bool temProjeto(const Sessao& s)
{
    return existe(s, QStringLiteral("SELECT 1 FROM ClassificacaoProgramaticaProjeto LIMIT 1"));
}

bool temUnidadeComOrgao(const Sessao& s)
{
    // The inner join makes a unit whose organ is not registered count as no unit at all.
    return existe(s, QStringLiteral("SELECT 1 FROM ClassificacaoInstitucionalUnidadeOrcamentaria u "
                                    "INNER JOIN ClassificacaoInstitucionalOrgao o ON "
                                    "o.idClassificacaoInstitucionalOrgao = "
                                    "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao LIMIT 1"));
}

bool temConta(const Sessao& s)
{
    return existe(s, Descricao26::Sql("SELECT 1 FROM {TabelaConta} LIMIT 1"));
}

// A holder row of any bimester counts; one holder row without a person is enough
// to refuse, even beside another one with a person.
bool contasDoBimestreComTitular(const Sessao& s)
{
    // Looks for the counter-example: the left join gives a null person both for an account without
    // a holder row and for a holder row without a person. With accounts A (held) and B (no
    // holder), B is found and the test fails. A period without accounts finds nothing and passes.
    return !existe(
        s,
        Descricao26::Sql("SELECT 1 FROM {TabelaConta} c LEFT JOIN {TabelaResponsavel} r ON "
                         "r.{IdConta} = c.{IdConta} WHERE c.{Periodo} = ? AND "
                         "r.{IdPessoa} IS NULL LIMIT 1"),
        {s.chavePeriodo()});
}

} // namespace

// The texts name the menus where each register is kept (persons, sources, programmes,
// units, the accounts), so they stay as they are.
QString RecusaCadastrosBasicos(const Sessao& s)
{
    // The order decides which text the user gets when several registers are missing, so each new
    // test belongs after those it builds on.
    static const Teste testes[] = {
        {QStringLiteral("É preciso realizar o cadastro de pessoas pelo atalho 'Arquivo > "
                        "Cadastro de Pessoas'"),
         temPessoaAtiva},
        {QStringLiteral("É preciso realizar o cadastro das fontes de recursos pelo atalho "
                        "'Registrar Informações > Anexo 01 - Balanço Orçamentário > Fontes de "
                        "Recurso'"),
         temFonteDaEsfera},
        {QStringLiteral("É preciso realizar o cadastro dos Programas pelo atalho 'Registrar "
                        "Informações > Anexo 01 - Balanço Orçamentário > Cadastrar Programa e "
                        "Projeto/Ações/Operações Especiais'"),
         temPrograma},
        {QStringLiteral("É preciso realizar o cadastro dos Projetos."), temProjeto},
        {QStringLiteral("É preciso realizar o cadastro de Classificações Institucionais ou "
                        "realizar a atualização do Anexo 42."),
         temUnidadeComOrgao},
        {QStringLiteral("É preciso realizar o cadastro de Contas Bancárias no Anexo 26 pelo "
                        "atalho 'Registrar Informações > Anexo 26 - Cadastro de Contas "
                        "Correntes'"),
         temConta},
        {QStringLiteral("É preciso realizar o cadastro de responsáveis às Contas Bancárias no "
                        "Anexo 26 pelo atalho 'Registrar Informações > Anexo 26 - Cadastro de "
                        "Contas Correntes'"),
         contasDoBimestreComTitular},
    };
    for (const Teste& teste : testes) {
        bool passou = false;
        // A failing query becomes a refusal here, so that the menu gets a text to show and the
        // windows stay closed.
        try {
            passou = teste.passa(s);
        } catch (const std::exception& e) {
            // The program's own errors carry a readable description; the others give only what(),
            // read in the local 8-bit encoding.
            const auto* erro = dynamic_cast<const Erro*>(&e);
            return QStringLiteral("Não foi possível verificar os cadastros necessários ao Anexo "
                                  "14: %1")
                .arg(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()));
        }
        if (!passou) return teste.mensagem;
    }
    return {};
}

namespace {

std::function<bool(const Sessao&)>& verificacaoCadastros()
{
    static std::function<bool(const Sessao&)> v;
    return v;
}

} // namespace

bool AntesDaEntradaAnexo14(const Sessao& s)
{
    const std::function<bool(const Sessao&)>& v = verificacaoCadastros();
    // The fallback gives the verdict alone: the refusal's text is dropped, since nothing here can
    // show it.
    return v ? v(s) : RecusaCadastrosBasicos(s).isEmpty();
}

void InstalaVerificacaoCadastros(std::function<bool(const Sessao&)> verificacao)
{
    verificacaoCadastros() = std::move(verificacao);
}
