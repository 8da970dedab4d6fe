#pragma once

// Registers the bodies windows (frmOrgaos, frmLocalizaOrgaos) and the code,
// bank and city lookups (frmConsultaGeral, bancos, frmLocalizaCidade) in the
// window registry, and installs the bodies-list refresh that the body creation
// runs once a new database is complete.
void RegistraJanelasOrgaos();
