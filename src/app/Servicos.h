#pragma once

#include "shell/Inicializacao.h"
#include "shell/Sessao.h"

#include <QString>

// The routines of the shell that the start-up and the main window call, each
// over the library that does it.

bool VerificaPermissaoUsuario(const QString& codigo);
QString RetornaEsferaOrgao(const Sessao& sessao);
bool VerificaConexao();

void ConfiguraAjudaPrograma();
void ExibeAjudaPrograma();
void AbreManual();
void MostraOpcionalidade();

// The exit's backup question; true when the main window must stay (the
// backup window was closed without a backup).
bool OfereceBackupNaSaida(const Banco& banco);
// Ends the program from a window: the event loop stops and the files close.
void EncerraProgramaJanela(int codigo);
// The regional settings of the system, where the short date is set.
void AbrePainelRegional();

// The windows that AbreBancos shows to have a body chosen.
Inicializacao::EscolhaOrgao EscolhaOrgaoJanelas();
