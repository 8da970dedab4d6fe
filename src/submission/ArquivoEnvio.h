#pragma once

#include "platform/Bimestre.h"

#include <QString>
#include <QStringList>
#include <functional>

struct Sessao;

// The submission file of the open period: a copy of the body database in which
// the period tables keep only the open period's rows and the users keep no
// password digest, stamped, compacted and packed, written in the body folder and
// copied to the folder the user chose.
// The live body database is only read: the copy is made with VACUUM INTO and
// every filter and stamp is applied to the copy.

inline const QString NomeCopiaEnvio = QStringLiteral("export.mdb");
inline const QString NomeCopiaCompactada = QStringLiteral("export2.mdb");

// The users' table and its password digest column, left empty in the copy.
inline const QString TabelaUsuariosEnvio = QStringLiteral("tabUsuarios");
inline const QString ColunaSenhaEnvio = QStringLiteral("Senha");

// "data" + two-digit bimester + last two digits of the year + ".lrf".
QString NomeArquivoEnvio(const Bimestre& periodo);

// How the copy treats one table.
enum class RegraTabela {
    Sistema,    // the engine's own tables: kept whole
    Temporaria, // a name beginning with "~": kept whole
    Registro,   // Annexes 13, 14, 21 and 26, the sources, the programmes: kept whole
    SemPeriodo, // no period column: kept whole
    Filtrada,   // only the open period's rows stay
};
// The rule of a table, and its period column for Filtrada (the first column named
// exactly "BimReferencia" or "bimestre_referencia").
RegraTabela RegraDaTabela(const QString& tabela, const QStringList& colunas,
                          QString* colunaPeriodo = nullptr);

struct ResultadoEnvio
{
    QString arquivoOrgao;   // the submission file in the body folder
    QString arquivoDestino; // its copy in the chosen folder
    bool copiado = false;   // the copy to the chosen folder succeeded
};

// Whether a submission file is being written now (a second run is refused).
bool GeracaoEmAndamento();

// What the run tells the user as it goes (the generation window shows it).
enum class AvisoEnvio {
    AntesDaCopia, // the file is made; the copy to the chosen folder follows
    FalhaCopia,   // the copy to the chosen folder failed (the run then ends)
};
inline const QString TextoAntesDaCopiaEnvio =
    QStringLiteral("O sistema agora vai fazer a cópia do banco de dados de exportação. "
                   "Clique em OK");
inline const QString TextoFalhaCopiaEnvio = QStringLiteral("Operação de cópia falhou.");
inline const QString TituloFalhaCopiaEnvio = QStringLiteral("Erro");
struct AvisosEnvio
{
    std::function<void(const QString&)> status; // the status texts as the steps go
    std::function<void(AvisoEnvio)> aviso;      // shown before the run goes on
};

// Writes the submission file of the session's open period from its body database
// and copies it to `pastaDestino`, telling `avisos` as it goes. The body database and the copies
// pass their integrity checks and the packed file reads back as the copy before an earlier file is
// replaced. Throws Erro when a step fails; the partial files of this run are removed first and an
// earlier file of the same name is left as it was. A failed copy to the chosen folder is no error:
// the answer says so.
ResultadoEnvio GeraArquivoEnvio(const Sessao& sessao, const QString& pastaDestino,
                                const AvisosEnvio& avisos = {});

// Checks a packed submission file against the database it was made from: the
// database passes its integrity check, the packed stream reads whole with its
// CRC, and its recorded length is the database's. Throws Erro.
void VerificaArquivoEnvio(const QString& arquivo, const QString& banco);
