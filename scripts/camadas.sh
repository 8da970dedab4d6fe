#!/usr/bin/env bash
# Keeps the logic quiet and handed what it works on: the run state is read only
# by the files that own it (start-up, login, the session's own edge, the windows
# where the run takes another body), and message boxes are opened only by
# windows, the start-up and the box service itself. Prints each offending line;
# fails on any.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Files that may read or write the run state, each saying why at its accesses.
ESTADO_PERMITIDO=(
  src/shell/Estado.h src/shell/Estado.cpp
  src/shell/Sessao.cpp                    # the window edge: the session and the help file read
  src/shell/Inicializacao.cpp src/app/Inicio.cpp src/app/Servicos.cpp
  src/updater/ui/main.cpp                 # the start-up fills the run state, the end closes it
  src/shell/Login.cpp                     # the login writes the user
  src/config/ui/frmConfSistema.cpp src/config/ui/AcoesConfiguracao.cpp # the settings window,
                                          # where the run takes a body set up or chosen
  src/config/ui/frmOrgaos.cpp             # the bodies window, where the run switches body
  src/tools/ui/frmImportaConfiguracao.cpp src/tools/ui/frmAssistentePag3.cpp # the set-up wizard's
                                          # pages: the run's import mode, the bodies set up in it
)
# Files outside a ui/ folder that may turn the run state into a session: the
# session's edge and the start-up, for the body it has just opened. Windows are
# handed theirs or take it at their edge.
SESSAO_PERMITIDA=(
  src/shell/Sessao.h src/shell/Sessao.cpp # the session's edge itself
  src/app/Inicio.cpp                      # the start-up, once, after it opened the body
)
# Files outside a ui/ folder that may read the program folder the run chose: the
# run state's owners and the routines that keep the program folder's own files.
PASTA_PERMITIDA=(
  "${ESTADO_PERMITIDO[@]}" src/shell/CaminhosPrograma.h
  src/shell/Ajuda.cpp src/shell/Contatos.cpp src/shell/DadosOrgao.cpp  # help, contacts and the
  src/shell/MenuPrincipal.cpp                                          # body's files
  src/shell/MontagemOrgao.cpp src/shell/PastaOrgao.cpp                 # a body's folder
  src/shell/Periodicidade.cpp src/shell/Usuarios.cpp                   # the settings file
  src/config/Configuracao.cpp src/config/ConfiguracaoAnterior.cpp     # settings, the bodies
  src/config/ListaOrgaos.cpp src/config/OrgaosCadastrados.cpp         # list and its folders
  src/config/Pessoas.cpp                                               # the person report
  src/provisioning/Api.cpp src/provisioning/Orgaos.cpp src/provisioning/Versao.cpp # set-up,
                                          # the scripts, the updater and the settings file
  src/tools/Backup.cpp src/tools/Migracao.cpp # backups and the migration's folders
)
# The rest take the program folder from the session they are handed
# (Sessao::caminhoPrograma).
# Files outside a ui/ folder that may open a box.
CAIXAS_PERMITIDAS=(
  src/platform/Mensagens.h src/platform/Mensagens.cpp # the box service itself
  src/shell/Inicializacao.cpp src/app/Inicio.cpp src/app/Servicos.cpp # the start-up
)
falhas=0
fora() { # pattern, allowed...; prints the lines of src/ files not allowed
  local padrao="$1"; shift
  local excl=()
  for f in "$@"; do excl+=(":(exclude,glob)$f"); done
  git grep -n -E "$padrao" -- src "${excl[@]}" || true
}

# Prints the message and the lines of src/ files not allowed that match the
# pattern (comment lines aside), and marks the run failed; quiet when none.
recusa() { # message, pattern, allowed...
  local mensagem="$1" padrao="$2"; shift 2
  local achado
  achado="$(fora "$padrao" "$@" | grep -v -E '^[^:]+:[0-9]+:\s*//' || true)"
  if [ -n "$achado" ]; then
    echo "$mensagem"
    echo "$achado"
    falhas=1
  fi
}

recusa "The run state is read outside its owners (hand the logic a Sessao):" \
  'Estado\(\)' "${ESTADO_PERMITIDO[@]}"
recusa "The run state's header is included outside its owners (shell/Programa.h holds the constants):" \
  '#include "(shell/)?Estado\.h"' "${ESTADO_PERMITIDO[@]}"
recusa "The logic takes the run's session itself (hand it the window's Sessao):" \
  '\bSessaoAtual\(\)' "${SESSAO_PERMITIDA[@]}" 'src/**/ui/**'
recusa "The logic reads the run's program folder (hand it the path it works on):" \
  '\bCaminho(Programa|BancoOrgao)\(' "${PASTA_PERMITIDA[@]}" 'src/**/ui/**'
recusa "A message box outside the windows (return the answer; the window shows it):" \
  '\b(MsgBox|MostraErro|MostraMensagem)\(|MensageiroAtual\(\)' \
  "${CAIXAS_PERMITIDAS[@]}" 'src/**/ui/**'
exit $falhas
