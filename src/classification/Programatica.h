#pragma once

#include "Classificacao.h"
#include "platform/Bimestre.h"
#include "store/CriticasRegistros.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Sessao;

// The programmatic classification of the open bimester: its programmes and,
// under each, its projects, activities and special operations. Each routine
// writes at once and throws on a failure; the window shows the error box with
// the routine's text (the Erro... texts below).
namespace Programatica {

using Classificacao::Desfecho;
using Classificacao::Pergunta;

extern const QString ErroLista;
extern const QString ErroInclusao;
extern const QString ErroAtualizacao;
extern const QString ErroExclusao;
extern const QString ErroImportacao;

struct Programa
{
    QString codigo;
    QString descricao;
};

struct Projeto
{
    QString codigo;
    QString descricao;
    qint64 id = 0; // 0 until stored
};

QList<Programa> Programas(const Sessao& s);
// The projects of the programme of that code in the open bimester (none when the
// code is blank or has no row).
QList<Projeto> Projetos(const Sessao& s, const QString& codigoPrograma);

// Digits only, in the one stored form of the codes (CodigoProgramatico): a code
// shorter than five digits gets zeros on the left; an empty code stays empty.
QString NormalizaPrograma(const QString& codigo);
QString NormalizaProjeto(const QString& codigo);

// A programme of the open bimester with exactly that code.
bool ProgramaExiste(const Sessao& s, const QString& codigo);

// The notice that keeps a programme row from being written, empty when it may
// be: "Preencha Todos os Campos." or, for a new row, the programme check's text.
// An error of the programme check's own is told to `falha`, which shows its box.
QString CriticaPrograma(const Sessao& s, const Programa& p, bool novo, const FalhaCritica& falha);
void IncluiPrograma(const Sessao& s, const Programa& p);
void AtualizaPrograma(const Sessao& s, const Programa& p);
// Refused (a plain box), with the project's code and name, while an Annex 14
// commitment points at a project of the programme; its other projects stay (the
// generation's check removes them).
Desfecho ExcluiPrograma(const Sessao& s, const QString& codigo);

// The notices of a project row, in order ("Ainda existe campos em branco",
// "Programa não selecionado"); empty when it may be written.
QStringList CriticaProjeto(const Projeto& p, const QString& programaSelecionado);
// The project's notice when no programme is selected (a plain box), empty otherwise.
QString FaltaPrograma(const QString& programaSelecionado);
// Stores the project under the selected programme (FaltaPrograma empty); answers
// its new id.
qint64 IncluiProjeto(const Sessao& s, const QString& programaSelecionado, const Projeto& p);
void AtualizaProjeto(const Sessao& s, const QString& programaSelecionado, const Projeto& p);
// Refused (a plain box) while an Annex 14 commitment points at one of the rows.
Desfecho ExcluiProjeto(const Sessao& s, const QString& programaSelecionado, const QString& codigo);

// The previous bimester's programmes that have projects, copied into the open
// one. With programmes listed (gradeVazia false) the user is asked (the question
// icon, titled "Atenção"), and the open bimester's register is replaced: rows
// with the same programme and project codes keep their ids (Annex 14
// commitments point at projects by id); an import that would drop a project that
// commitments use is refused (an exclamation box).
Desfecho ImportaAnterior(const Sessao& s, bool gradeVazia, const Pergunta& substitui);

} // namespace Programatica

// The record check of a programme of the open bimester (store/CriticasRegistros.h
// says how it answers); "A" and "I" also refuse a code it already has.
QString ValidaProgramaCadastro(const Banco& banco, const Bimestre& periodo, const QString& acao,
                               const QString& codigo, const QString& descricao,
                               const FalhaCritica& falha);
