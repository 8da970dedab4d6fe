#pragma once

#include <QString>
#include <QStringList>

class Banco;

// What the reader program (leitor-jet, started by LeituraJet::CopiaTemporaria)
// does in its own process: the previous installation's Jet 3 and Jet 4 files read
// through libmdb, never written. Their tables come into a SQLite database of this
// program's kinds: Text and Memo as text (accents kept), Byte, Integer and Long as
// whole numbers, Single and Double as real numbers, Currency and Numeric as Moeda
// stores an amount (ten-thousandths), DateTime as the program's date text,
// Boolean as 0/1, Replication ID as its text, Binary and OLE as bytes.
namespace LeitorJet {

// Copies the user tables named (every one when the list is empty; compared
// without case) into `destino`, in one transaction, rows in the file's order.
// A table named and absent is left out, for the reader's own checks to say; a
// table or column whose name no statement could hold is left out too, while a
// column name the engine could not have given, or fewer columns than the
// definition declares, is damage. A file in
// use, damaged, or whose pages libmdb would read wrongly is refused (ErroJet)
// before anything is confirmed: the copy never holds less than the file.
void Copia(const QString& arquivo, const Banco& destino, const QStringList& tabelas = {});

} // namespace LeitorJet
