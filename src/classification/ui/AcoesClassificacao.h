#pragma once

#include "classification/Fontes.h"
#include "classification/Institucional.h"
#include "classification/Programatica.h"

struct Sessao;

// What the classification registers' windows do with their routines: each calls
// the routine, shows its notice, asks its questions and shows the error box with
// the routine's text, and answers as the window acts on it. The windows and the
// registers' tests go through here.
namespace AcoesFontes {

QList<Fontes::Linha> Lista(const Sessao& s);
Fontes::Resultado GravaComposta(const Sessao& s, const QString& uso, const QString& grupo,
                                const QString& especificacao, const QString& detalhe,
                                const QString& descricao);
Fontes::Resultado GravaManual(const Sessao& s, const QString& codigo, const QString& descricao);
bool Exclui(const Sessao& s, const QString& codigo);
bool ImportaAnterior(const Sessao& s, bool listaVazia);

} // namespace AcoesFontes

namespace AcoesProgramatica {

QList<Programatica::Programa> Programas(const Sessao& s);
QList<Programatica::Projeto> Projetos(const Sessao& s, const QString& codigoPrograma);
bool IncluiPrograma(const Sessao& s, const Programatica::Programa& p);
bool AtualizaPrograma(const Sessao& s, const Programatica::Programa& p);
bool ExcluiPrograma(const Sessao& s, const QString& codigo);
// 0 when nothing was stored.
qint64 IncluiProjeto(const Sessao& s, const QString& programaSelecionado,
                     const Programatica::Projeto& p);
bool AtualizaProjeto(const Sessao& s, const QString& programaSelecionado,
                     const Programatica::Projeto& p);
bool ExcluiProjeto(const Sessao& s, const QString& programaSelecionado, const QString& codigo);
bool ImportaAnterior(const Sessao& s, bool gradeVazia);

} // namespace AcoesProgramatica

namespace AcoesInstitucional {

QList<Institucional::Unidade> Lista(const Sessao& s);
bool Inclui(const Sessao& s, const Institucional::Unidade& u);
bool Atualiza(const Sessao& s, const Institucional::Unidade& u);
bool Exclui(const Sessao& s, const QString& codigo);

} // namespace AcoesInstitucional
