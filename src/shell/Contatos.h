#pragma once

#include <QString>

// The court's contact data shown by the about, contact and support windows:
// settings of the program folder (vadu.ini, group "Tribunal").
namespace Contatos {

QString Site();
QString EmailSuporte();
QString TelefoneSuporte();
QString TelefoneMunicipal();
QString TelefoneEstadualDireta();
QString TelefoneEstadualIndireta();
// The address of the court's site: the one in zel.url of the program folder,
// or else the site setting; empty when neither has one.
QString EnderecoSite();
// The system-information tool's command, from the registry; empty when absent.
QString ComandoInformacoesSistema();
// The database path line shown by the support window.
QString LinhaBancoSuporte(const QString& caminhoDados);
QString ExemploBancoSuporte(const QString& caminhoDados);

} // namespace Contatos
