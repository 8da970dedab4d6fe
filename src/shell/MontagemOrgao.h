#pragma once

#include <QString>

class Banco;

// A new body is built whole in a folder of its own beside the data folders and
// only then put in place and listed in OrgaosCad. What the start-up, the creation
// and the migration share of that: the folders' names, what a killed step left
// and how whole a listed body's database is.
namespace MontagemOrgao {

// A folder being built, and a torn folder being replaced by a new one. Their
// names hold a dot, which no body's folder name may (PastaOrgao), so that
// neither is ever taken for a body.
inline const QString SufixoMontagem = QStringLiteral(".novo");
inline const QString SufixoDescarte = QStringLiteral(".descartado");
// In a body's folder put in place and not yet listed: the body's code. It goes
// once the body is listed.
inline const QString ArquivoPendente = QStringLiteral("Cadastro.pendente");

// Full paths under the program folder for the data folder name (trimmed).
QString PastaMontagem(const QString& pastaDados);
QString PastaDescarte(const QString& pastaDados);

// Removes what a step cut off left in the program folder `programa`: folders
// being built or replaced, and a body's folder put in place but never listed in
// `data`. A folder put in place whose body was listed keeps its body and loses
// only the mark.
void ConcluiMontagensInterrompidas(const Banco& data, const QString& programa);

// How whole a body's database file is.
enum class Situacao {
    Inteiro,         // the scripts' tables, a settings row and a period
    Ausente,         // no file
    Vazio,           // no table at all: the template copy, or a creation undone
    Incompleto,      // tables, but not all those of every body (TabelasOrgao)
    SemConfiguracao, // no settings row
    SemPeriodo,      // no period
    Ilegivel,        // not a database that opens
};
// `detalhe` takes the opening's error (Ilegivel) or the tables lacking (Incompleto).
Situacao SituacaoDoBanco(const QString& arquivo, QString* detalhe = nullptr);
// What is wrong, as a sentence's end ("o banco de dados não foi encontrado").
QString TextoSituacao(Situacao s, const QString& detalhe = {});

// The start-up's message on a listed body that is not whole: it names the body
// and says what to do (run the wizard again, which completes it; for tables
// that are no body's, move the folder away first).
QString TextoOrgaoIncompleto(const QString& orgao, const QString& pasta, Situacao s,
                             const QString& detalhe = {});

} // namespace MontagemOrgao
