#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The programmatic classification of the open bimester: its programmes and,
// under each, its projects, activities and special operations. Each routine
// writes at once; a failure shows the error box with its own text.
namespace Programatica {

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

QList<Programa> Programas();
// The projects of the programme of that code in the open bimester (none when the
// code is blank or has no row).
QList<Projeto> Projetos(const QString& codigoPrograma);

// Digits only, in the one stored form of the codes (CodigoProgramatico): a code
// shorter than five digits gets zeros on the left; an empty code stays empty.
QString NormalizaPrograma(const QString& codigo);
QString NormalizaProjeto(const QString& codigo);

// A programme of the open bimester with exactly that code.
bool ProgramaExiste(const QString& codigo);

// The notice that keeps a programme row from being written, empty when it may
// be: "Preencha Todos os Campos." or, for a new row, the programme check's text.
QString CriticaPrograma(const Programa& p, bool novo);
bool IncluiPrograma(const Programa& p);
bool AtualizaPrograma(const Programa& p);
// Refused, with the project's code and name, while an Annex 14 commitment points
// at a project of the programme; its other projects stay (the generation's
// check removes them).
bool ExcluiPrograma(const QString& codigo);

// The notices of a project row, in order ("Ainda existe campos em branco",
// "Programa não selecionado"); empty when it may be written.
QStringList CriticaProjeto(const Projeto& p, const QString& programaSelecionado);
// Stores the project under the selected programme; answers its new id, 0 when
// nothing was stored.
qint64 IncluiProjeto(const QString& programaSelecionado, const Projeto& p);
bool AtualizaProjeto(const QString& programaSelecionado, const Projeto& p);
// Refused while an Annex 14 commitment points at one of the rows.
bool ExcluiProjeto(const QString& programaSelecionado, const QString& codigo);

// The previous bimester's programmes that have projects, copied into the open
// one. With programmes listed (gradeVazia false) the user is asked, and the
// open bimester's register is replaced: rows with the same programme and
// project codes keep their ids (Annex 14 commitments point at projects by id);
// an import that would drop a project that commitments use is refused.
bool ImportaAnterior(bool gradeVazia);

} // namespace Programatica

// The record check of a programme of the open bimester (store/CriticasRegistros.h
// says how it answers); "A" and "I" also refuse a code it already has.
QString ValidaProgramaCadastro(const QString& acao, const QString& codigo,
                               const QString& descricao);
