#pragma once

#include "Erro.h"

#include <QString>
#include <QStringList>

// A Jet file that cannot be read: missing, in use, damaged, of a later engine,
// or holding a value out of the program's range. Its text is the user's.
class ErroJet : public Erro
{
public:
    explicit ErroJet(QString descricao)
        : Erro(QStringLiteral("Banco de dados"), 0, std::move(descricao))
    {
    }
};

// What a database file holds, told by its first bytes and never by its name:
// the previous installation's body databases are Jet files called ".mdb", and so
// are this program's own SQLite files.
enum class FormatoBanco {
    SQLite,
    Jet3,
    Jet4,
    JetPosterior, // the engine's later formats, which the program does not read
    Desconhecido, // neither (an empty file, a text file)
};
// Throws ErroJet when the file cannot be read at all.
FormatoBanco FormatoDoArquivo(const QString& caminho);
inline bool EJet(FormatoBanco f)
{
    return f == FormatoBanco::Jet3 || f == FormatoBanco::Jet4;
}

// The previous installation's Jet 3 and Jet 4 files, read through libmdb and
// never written, by the reader program `leitor-jet` installed beside the program
// (platform/jet/LeitorJet.h says what it copies and refuses). libmdb crashes and
// loops on some damage: in a process of its own, under a time and a memory limit,
// such a file is one more refusal and the program goes on.
namespace LeituraJet {

// The tables named (every one when the list is empty; compared without case)
// copied by the reader into a new SQLite file of the reading folder; answers its
// path, which the caller removes (Banco does, for the files it opens or attaches
// through it). The hourglass shows and the windows keep painting meanwhile (no
// typing or clicks reach them). A file in use or damaged, a reader that crashes,
// is killed or passes its limits throws ErroJet, and no copy stays.
QString CopiaTemporaria(const QString& arquivo, const QStringList& tabelas = {});

// Where the copies are made: a folder of the program's own, not the system's
// shared temporary folder ("Temporarios" beside the running program until the
// start-up names the program folder's).
void DefinePasta(const QString& pasta);
QString Pasta();
// Removes the copies left in the folder by a run that was killed or crashed
// (each copy's name carries the process that made it); those of running
// processes stay. The start-up calls it.
void LimpaPasta();

// The reader program: `leitor-jet` beside the running program unless named.
void DefinePrograma(const QString& caminho);
QString Programa();

// The reader's limits: its time (seconds of the clock, by default one minute and
// a second for each megabyte of the file) and its address space (megabytes, by
// default 1024 and twice the file). Zero keeps the default.
struct Limites
{
    int segundos = 0;
    int megabytes = 0;
};
void DefineLimites(Limites limites);

} // namespace LeituraJet
