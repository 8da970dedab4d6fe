#pragma once

#include "provisioning/Orgaos.h"

#include <QString>
#include <QTemporaryDir>

// The program's boxes for a creation run by a test (what the windows hand it).
Orgaos::AvisosCriacao CaixasCriacaoTeste();

// A program folder in a temporary directory, laid out as the installed one:
// the templates of the source tree, the bodies list data.mdb and a settings
// file. Points the run state at it. Most tests never read the scripts, so the
// script folders come only with copiaScripts (done by criaOrgaoDosScripts); a
// creation run without them fails on the missing folder.
class ProgramaTeste
{
public:
    ProgramaTeste();
    ~ProgramaTeste();

    QString pasta() const;
    QString caminho(const QString& relativo) const;

    // Writes a setting into the folder's vadu.ini ("Grupo/Chave").
    void defineConfiguracao(const QString& chave, const QString& valor);

    // Registers a body in OrgaosCad, copies the template folder, gives it its
    // database and opens both databases in the run state, with the body chosen
    // (CodigoOrgao, PastaDados, CaminhoDados). The database is a copy of the one
    // the build made with the program's creation code from the source scripts;
    // a test that proves the creation, or changes the script folders, calls
    // criaOrgaoDosScripts instead.
    void criaOrgao(const QString& codigo = QStringLiteral("P001"),
                   const QString& pastaDados = QStringLiteral("PMTESTE"));
    // The same, with the settings row and the first period a new body starts
    // with (Orgaos::ConfiguracaoInicial): a body the start-up takes as whole.
    void criaOrgaoInteiro(const QString& codigo = QStringLiteral("P001"),
                          const QString& pastaDados = QStringLiteral("PMTESTE"));
    // The same, the database built here by the creation code from this folder's scripts.
    void criaOrgaoDosScripts(const QString& codigo = QStringLiteral("P001"),
                             const QString& pastaDados = QStringLiteral("PMTESTE"));

    // Copies the source tree's scripts into the script folders (once).
    void copiaScripts();

    // Puts a copy of the built body database in the data folder (relative to
    // this program folder), which must hold the template files already; false
    // when the copy fails.
    bool copiaBancoCriado(const QString& pastaDados) const;
    // The same, given a settings row (code, CGC) and one open period: a whole body
    // that a test tells apart by those two values.
    bool copiaBancoInteiro(const QString& pastaDados, const QString& codigo, const QString& cgc,
                           const QString& periodo) const;

    // Opens data.mdb in the run state (done by the constructor).
    void abreBancoData();

private:
    void registraOrgao(const QString& codigo, const QString& pastaDados);
    void abreOrgao(const QString& codigo, const QString& pastaDados);

    QTemporaryDir m_dir;
    bool m_scripts = false;
};
