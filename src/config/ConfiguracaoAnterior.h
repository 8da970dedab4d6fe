#pragma once

#include "platform/Banco.h"

#include <QString>

struct Sessao;

// Import of last year's settings: the settings row and the three responsible
// persons of the same body's database of the previous exercise, brought into
// the session's body database under its open period.
namespace ConfiguracaoAnterior {

// The folder of last year's installation: the setting "Instalacao/PastaAnterior"
// of vadu.ini, else a folder "VADU <last year>" at the root of the system drive.
QString PastaInstalacaoAnterior();
// Where the file dialogs that look for last year's files open: last year's
// installation folder when it exists, else the user's home folder (never the
// root of the disk, where nobody keeps them).
QString PastaInicialSelecao();

// The body's rows in the bodies list (OrgaosCad, by Codigo_Lrf).
struct LinhaOrgaoCad
{
    int linhas = 0;
    QString pastaDados; // of the first row, as stored
};
// Throws on a database error.
LinhaOrgaoCad LeOrgaoCad(const Banco& bancoData, const QString& codigo);

// Where last year's database of the body stands by default: the previous
// installation's folder, the body's data folder, "Vadu.mdb". Empty when the data
// folder's name is not a plain name (letters and digits).
QString CaminhoPadrao(const QString& pastaDados);

// Texts of the import.
QString TextoPastaPadraoAusente(const QString& caminhoPadrao);
QString TituloSelecao();
inline const QString FiltroSelecao = QStringLiteral("Banco de Dados do Access (*.mdb)");
QString TextoCaptionImportar();
QString TextoDicaImportar();
inline const QString TextoSemOrgao =
    QStringLiteral("Para Importar os dados, primeiramente,  selecione um Órgão.");
QString TextoSemCaminho();
inline const QString TextoNaoAbriu = QStringLiteral("Não foi possível abrir o banco selecionado!");
inline const QString TextoOrgaoNaoIdentificado =
    QStringLiteral("Não foi possível identificar o órgão no banco de dados!");
inline const QString TextoOutroOrgao =
    QStringLiteral("O banco de dados selecionado não pertence ao órgão atual.");
inline const QString TextoErroImportacao = QStringLiteral("Erro ao tentar realizar Importação.");
QString TextoErroPastaPadrao();

// Opens last year's database: a body database of this program, or the previous
// installation's Jet 3/Jet 4 file (read into a temporary copy). A missing file,
// one that is not a database, or a Jet file in use or damaged, throws.
Banco AbreBancoAnterior(const QString& caminho);

enum class Recusa {
    Nenhuma,
    SemOrgao,   // last year's database has no settings row
    OutroOrgao, // it belongs to another body
};
struct ResultadoImportacao
{
    Recusa recusa = Recusa::Nenhuma;
    QString resumo; // four lines: settings row, accountant, head of the body, filler
};

// Copies the settings row and, for each person table, last year's latest row
// into the open period, each in its own transaction. Throws on a failure: what
// was being written is rolled back, what was written before it stays imported.
ResultadoImportacao Importa(const Sessao& s, const Banco& anterior);

} // namespace ConfiguracaoAnterior
