/*
 * Lets the windows call the classification registers' routines without handling exceptions. Each
 * action calls its routine inside a try, shows a box with an error text when something is thrown,
 * and then returns a plain value: an empty list, false, 0 or Parou. A refusal is not an exception:
 * it comes back as a notice beside the result and gets a box of its own. Nothing is kept between
 * calls, since the session is passed in each time.
 */
#include "AcoesClassificacao.h"

#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

namespace {

// The question before the open bimester's register is replaced by the previous one.
bool perguntaSubstituicao(const QString& texto)
{
    // Both imports take this function as their Pergunta. Only Sim gives true, so any other answer
    // counts as not replacing.
    return MsgBox(texto, Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) ==
           Resposta::Sim;
}

void mostraAviso(const QString& texto)
{
    // Empty text opens no box, so callers pass the notice on without testing it.
    if (!texto.isEmpty()) MsgBox(texto, Botoes::Ok, Icone::Exclamacao);
}

// A refusal of a deletion: the plain box.
bool mostraRecusa(const Classificacao::Desfecho& d)
{
    // The box depends only on the notice and the answer only on feito; neither is derived from the
    // other.
    if (!d.aviso.isEmpty()) MsgBox(d.aviso);
    return d.feito;
}

} // namespace

namespace AcoesFontes {

QList<Fontes::Linha> Lista(const Sessao& s)
{
    try {
        return Fontes::Lista(s);
    } catch (...) {
        // The empty list returned next looks the same as that of an empty register; only this box
        // tells the two apart.
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"));
        return {};
    }
}

Fontes::Resultado GravaComposta(const Sessao& s, const QString& uso, const QString& grupo,
                                const QString& especificacao, const QString& detalhe,
                                const QString& descricao)
{
    try {
        const Fontes::Gravacao g =
            Fontes::GravaComposta(s, uso, grupo, especificacao, detalhe, descricao);
        // The notice is shown whichever result came with it, and the result is passed on
        // unchanged.
        mostraAviso(g.aviso);
        return g.resultado;
    } catch (...) {
        MostraErro(Fontes::ErroGravacao);
        return Fontes::Resultado::Parou;
    }
}

Fontes::Resultado GravaManual(const Sessao& s, const QString& codigo, const QString& descricao)
{
    try {
        // The routine decides whether to ask and with what text; the lambda shows the question and
        // turns the answer into a bool. It is called inside the try, so an exception while asking
        // also ends in the error box and Parou.
        const Fontes::Gravacao g =
            Fontes::GravaManual(s, codigo, descricao, [](const QString& texto) {
                return MsgBox(texto, Botoes::SimNao, Icone::Exclamacao,
                              Fontes::TituloConfirmacao) == Resposta::Sim;
            });
        mostraAviso(g.aviso);
        return g.resultado;
    } catch (...) {
        MostraErro(Fontes::ErroGravacao);
        return Fontes::Resultado::Parou;
    }
}

bool Exclui(const Sessao& s, const QString& codigo)
{
    try {
        // False covers both a refusal, told by the plain box, and a failure, told by the error box
        // below.
        return mostraRecusa(Fontes::Exclui(s, codigo));
    } catch (...) {
        MostraErro(QStringLiteral("Erro na Exclusão."));
        return false;
    }
}

bool ImportaAnterior(const Sessao& s, bool listaVazia)
{
    try {
        // The question is handed over as a function, so the routine can ask in the middle of its
        // work, and a failure before or after the answer reaches the same handler.
        const Classificacao::Desfecho d =
            Fontes::ImportaAnterior(s, listaVazia, perguntaSubstituicao);
        mostraAviso(d.aviso);
        return d.feito;
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar importar dados."));
        return false;
    }
}

} // namespace AcoesFontes

namespace AcoesProgramatica {

QList<Programatica::Programa> Programas(const Sessao& s)
{
    try {
        return Programatica::Programas(s);
    } catch (...) {
        MostraErro(Programatica::ErroLista);
        return {};
    }
}

QList<Programatica::Projeto> Projetos(const Sessao& s, const QString& codigoPrograma)
{
    try {
        return Programatica::Projetos(s, codigoPrograma);
    } catch (...) {
        MostraErro(Programatica::ErroLista);
        return {};
    }
}

bool IncluiPrograma(const Sessao& s, const Programatica::Programa& p)
{
    try {
        // CriticaPrograma is not called here: true says only that the write threw nothing, so the
        // row's checks belong before this call.
        Programatica::IncluiPrograma(s, p);
        return true;
    } catch (...) {
        MostraErro(Programatica::ErroInclusao);
        return false;
    }
}

bool AtualizaPrograma(const Sessao& s, const Programatica::Programa& p)
{
    try {
        Programatica::AtualizaPrograma(s, p);
        return true;
    } catch (...) {
        MostraErro(Programatica::ErroAtualizacao);
        return false;
    }
}

bool ExcluiPrograma(const Sessao& s, const QString& codigo)
{
    try {
        return mostraRecusa(Programatica::ExcluiPrograma(s, codigo));
    } catch (...) {
        MostraErro(Programatica::ErroExclusao);
        return false;
    }
}

qint64 IncluiProjeto(const Sessao& s, const QString& programaSelecionado,
                     const Programatica::Projeto& p)
{
    // Tested before the routine is called, because the routine needs a selected programme. Both
    // this exit and the failure below answer 0, the id a Projeto has until it is stored, so only a
    // nonzero answer is a new id.
    const QString falta = Programatica::FaltaPrograma(programaSelecionado);
    if (!falta.isEmpty()) {
        MsgBox(falta);
        return 0;
    }
    try {
        return Programatica::IncluiProjeto(s, programaSelecionado, p);
    } catch (...) {
        MostraErro(Programatica::ErroInclusao);
        return 0;
    }
}

bool AtualizaProjeto(const Sessao& s, const QString& programaSelecionado,
                     const Programatica::Projeto& p)
{
    try {
        Programatica::AtualizaProjeto(s, programaSelecionado, p);
        return true;
    } catch (...) {
        MostraErro(Programatica::ErroAtualizacao);
        return false;
    }
}

bool ExcluiProjeto(const Sessao& s, const QString& programaSelecionado, const QString& codigo)
{
    try {
        return mostraRecusa(Programatica::ExcluiProjeto(s, programaSelecionado, codigo));
    } catch (...) {
        MostraErro(Programatica::ErroExclusao);
        return false;
    }
}

bool ImportaAnterior(const Sessao& s, bool gradeVazia)
{
    try {
        const Classificacao::Desfecho d =
            Programatica::ImportaAnterior(s, gradeVazia, perguntaSubstituicao);
        mostraAviso(d.aviso);
        return d.feito;
    } catch (...) {
        MostraErro(Programatica::ErroImportacao);
        return false;
    }
}

} // namespace AcoesProgramatica

namespace AcoesInstitucional {

QList<Institucional::Unidade> Lista(const Sessao& s)
{
    try {
        // The routines of this register receive just the database, so the session's open bimester
        // plays no part in them.
        return Institucional::Lista(s.banco);
    } catch (...) {
        MostraErro(Institucional::ErroLista);
        return {};
    }
}

bool Inclui(const Sessao& s, const Institucional::Unidade& u)
{
    try {
        // The routine's own answer is passed on, so false can come without an exception; the
        // update below answers true whenever nothing is thrown.
        return Institucional::Inclui(s.banco, u, FalhaComCaixa());
    } catch (...) {
        MostraErro(Institucional::ErroInclusao);
        return false;
    }
}

bool Atualiza(const Sessao& s, const Institucional::Unidade& u)
{
    try {
        Institucional::Atualiza(s.banco, u);
        return true;
    } catch (...) {
        MostraErro(Institucional::ErroAtualizacao);
        return false;
    }
}

bool Exclui(const Sessao& s, const QString& codigo)
{
    try {
        // A refused deletion leaves through this line with the value of feito, not through the
        // catch.
        return mostraRecusa(Institucional::Exclui(s.banco, codigo));
    } catch (...) {
        MostraErro(Institucional::ErroExclusao);
        return false;
    }
}

} // namespace AcoesInstitucional
