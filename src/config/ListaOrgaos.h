#pragma once

#include "platform/Banco.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The court's published list of bodies: the file OrgaosVADU.xml of the program
// folder, its download, and its load into the bodies tables of every database
// of the machine (Orgaos of data.mdb and of the template's data/data.mdb,
// tabOrgaos of each body database).

// One ORGAO element of the list, its texts as they stand.
struct OrgaoPublicado
{
    QString Codigo;   // CODIGO: the import code, which names the body's data folder
    QString SiglaLrf; // SIGLALRF: the body code
    QString Nome;
    QString Esfera;        // a single blank when the element is empty
    QString NaturezaOrgao; // the menu type letter; a single blank when empty
};

// What the reading of a list gives: the bodies, or the reason it was refused.
struct LeituraListaOrgaos
{
    bool valida = false;
    QString erro; // the reason, ready to be shown, when not valida
    QList<OrgaoPublicado> orgaos;
    int filhosRaiz = 0; // element children of the root (the progress range)
};

// Progress of a load, shown by the bodies list window; every call is optional.
class ProgressoListaOrgaos
{
public:
    virtual ~ProgressoListaOrgaos() = default;
    virtual void mostraTotal(bool) {}     // lblTotal shown or hidden
    virtual void texto(const QString&) {} // lblTotal's text
    virtual void mostraBarra(bool) {}     // ProgressBar1 shown or hidden
    virtual void faixa(int, int) {}       // ProgressBar1's minimum and maximum
    virtual void valor(int) {}            // ProgressBar1's value
};

namespace ListaOrgaos {

inline const QString NomeArquivo = QStringLiteral("OrgaosVADU.xml");
// Paths on the court's web site (plain HTTP) and on its download area (HTTPS).
inline const QString CaminhoSite = QStringLiteral("/as/VADU/OrgaosVADU.txt");
inline const QString CaminhoDownload = QStringLiteral("/as/VADU/OrgaosVADU.XML");
inline const QString ChaveSite = QStringLiteral("Tribunal/Site");
inline const QString ChaveAreaDownload = QStringLiteral("Tribunal/AreaDownload");

// Whether a text may become the name of a folder under the program folder:
// letters and digits only, at least one (so no separator, no "." nor "..").
bool NomePastaValido(const QString& nome);
// The refusal shown for a code that is no plain folder name.
QString TextoNomePastaInvalido(const QString& codigo);

// Reads a list. Nothing outside the text is fetched: a document type
// declaration is refused (so no entity of any kind is defined), and so is a
// malformed or truncated document, a CODIGO that is not a plain folder name,
// and a list without any ORGAO. `origem` names the file or address in the reason.
LeituraListaOrgaos LeLista(const QByteArray& conteudo, const QString& origem);
LeituraListaOrgaos LeArquivo(const QString& caminho);

// The two addresses of the list, from the settings of vadu.ini (empty when the
// setting is not filled in). A setting without a scheme gets http:// for the
// site and https:// for the download area.
QUrl EnderecoSite();
QUrl EnderecoDownload();

// Downloads an address; false when it could not be had (no answer, an HTTP
// error, an empty body or an invalid address). Raises nothing.
bool BaixaArquivo(const QUrl& endereco, QByteArray& conteudo);

// Loads a list that has been read into the tables (the steps of LerXML after
// the parse). Every table is replaced whole in a transaction of its database,
// so a failure leaves each list as it was before. Sets Estado().PastaDados to
// the first set-up body's folder when it was empty. Throws on a database error.
void CarregaTabelas(const QList<OrgaoPublicado>& orgaos, int filhosRaiz,
                    ProgressoListaOrgaos* progresso = nullptr);

// The rows of Orgaos of the bodies list (sigla_lrf, codigo, nome) whose
// sigla_lrf (the "Sigla LRF" column the "Sigla" filter stands beside) and nome
// hold the typed texts (blank: no condition), ordered by codigo.
Consulta ConsultaOrgaos(const Banco& bancoData, const QString& sigla = {},
                        const QString& nome = {});

// The HTML page of every body of the list; written anew under RelatoriosGerados.
QStringList LinhasRelatorioHTML(const Banco& bancoData);
QString CaminhoRelatorioHTML();
// Writes the page (UTF-8, lines ended by CR LF) and answers its path; throws Erro.
QString GravaRelatorioHTML(const Banco& bancoData);

} // namespace ListaOrgaos

// The refresh from the court: both downloads, the question (only when
// `origem` is empty), the file and the load, each outcome shown in a box.
void AtualizaOrgao(const QString& origem, ProgressoListaOrgaos* progresso = nullptr);
// Loads the file at the path into the tables, each outcome shown in a box.
void LerXML(const QString& caminho, ProgressoListaOrgaos* progresso = nullptr);
