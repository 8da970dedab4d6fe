#pragma once

#include <QString>

// Where the tests find the source tree they were built from and what the build made. The build
// writes the paths into caminhos-testes.txt at the top of its folder (vadu_caminho_teste in
// tests/CMakeLists.txt), found here above the running program: no absolute path then enters a
// compile line, so a second clone reuses the compiler cache. Needs the QCoreApplication to exist.
namespace CaminhosTeste {
// The path the build gave the key.
QString Caminho(const char* chave);
// A file or folder of the source tree ("Ajuda/index.html"); the tree itself when empty.
QString Fonte(const QString& relativo = {});
// The bodies list the build made from the source scripts.
QString DataMdb();
// The body database the build made with the program's creation code (ProgramaTeste copies it).
QString OrgaoCriado();
// The folder of the real Jet files of the old engine (tests/dados/jet).
QString FixturesJet();
// The build's reader of Jet files (LeituraJet::Programa).
QString LeitorJet();
} // namespace CaminhosTeste
