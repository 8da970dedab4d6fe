#pragma once

#include <QString>
#include <QTemporaryDir>

// A program folder in a temporary directory, laid out as the installed one:
// the script folders and templates of the source tree, the bodies list
// data.mdb and a settings file. Points the run state at it; bodies are
// created through the program's own creation code from the real scripts.
class ProgramaTeste
{
public:
    ProgramaTeste();
    ~ProgramaTeste();

    QString pasta() const;
    QString caminho(const QString& relativo) const;

    // Writes a setting into the folder's vadu.ini ("Grupo/Chave").
    void defineConfiguracao(const QString& chave, const QString& valor);

    // Registers a body in OrgaosCad, copies the template folder, builds its
    // database from the scripts and opens both databases in the run state,
    // with the body chosen (CodigoOrgao, PastaDados, CaminhoDados). The first
    // body of a test process is built by the creation code; later ones copy it,
    // so a test that changes the script folders calls Orgaos::EstruturaBancoOrgao.
    void criaOrgao(const QString& codigo = QStringLiteral("P001"),
                   const QString& pastaDados = QStringLiteral("PMTESTE"));

    // Opens data.mdb in the run state (done by the constructor).
    void abreBancoData();

private:
    QTemporaryDir m_dir;
};
