#pragma once

#include "Erro.h"

#include <QString>
#include <QStringList>

class Banco;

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
// never written. Their tables come into a SQLite database of this program's
// kinds: Text and Memo as text (accents kept), Byte, Integer and Long as whole
// numbers, Single and Double as real numbers, Currency and Numeric as Moeda
// stores an amount (ten-thousandths), DateTime as the program's date text,
// Boolean as 0/1, Replication ID as its text, Binary and OLE as bytes.
namespace LeituraJet {

// Copies the user tables named (every one when the list is empty; compared
// without case) into `destino`, in one transaction, rows in the file's order.
// A table named and absent is left out, for the reader's own checks to say; a
// table or column whose name no statement could hold is left out too. A file in
// use or damaged is refused (ErroJet) before anything is written.
void Copia(const QString& arquivo, const Banco& destino, const QStringList& tabelas = {});

// The same into a new temporary SQLite file; answers its path. The caller
// removes it (Banco does, for the files it opens or attaches through it).
QString CopiaTemporaria(const QString& arquivo, const QStringList& tabelas = {});

} // namespace LeituraJet
