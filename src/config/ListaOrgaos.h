#pragma once

#include "platform/Banco.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

struct Sessao;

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
    virtual void concluido() {}           // the tables hold the new list (before the success box)
};

namespace ListaOrgaos {

inline const QString NomeArquivo = QStringLiteral("OrgaosVADU.xml");
// Paths on the court's web site and on its download area.
inline const QString CaminhoSite = QStringLiteral("/as/VADU/OrgaosVADU.txt");
inline const QString CaminhoDownload = QStringLiteral("/as/VADU/OrgaosVADU.XML");
inline const QString ChaveSite = QStringLiteral("Tribunal/Site");
inline const QString ChaveAreaDownload = QStringLiteral("Tribunal/AreaDownload");

// Whether a text may become the name of a body's folder under the program
// folder: letters and digits only, at least one (so no separator, blank, dot,
// invisible or direction mark), at most 255 bytes in UTF-8, and none of the
// program's own folders or files nor a device name of Windows (without case).
// Every body folder name, published or migrated, is checked by this one rule.
bool NomePastaValido(const QString& nome);
// The refusal shown for a code that is no plain folder name, with its reason.
QString TextoNomePastaInvalido(const QString& codigo);
// The refusal of a list whose codes cannot all have folders of their own (a
// code that is no folder name, or two codes naming one folder); empty when
// every code can. Empty codes are not looked at: no folder is made for them.
QString ConfereCodigos(const QList<OrgaoPublicado>& orgaos);

// Reads a list. Nothing outside the text is fetched: a document type
// declaration is refused (so no entity of any kind is defined), and so is a
// malformed or truncated document, a list whose codes fail ConfereCodigos,
// and a list without any ORGAO. `origem` names the file or address in the reason.
LeituraListaOrgaos LeLista(const QByteArray& conteudo, const QString& origem);
LeituraListaOrgaos LeArquivo(const QString& caminho);

// The two addresses of the list, from the settings of vadu.ini (empty when the
// setting is not filled in). A setting without a scheme gets https://; an
// address that is not https is refused (empty) unless it is this machine's.
QUrl EnderecoSite();
QUrl EnderecoDownload();

// Downloads an address; false when it could not be had (no answer, an HTTP
// error, an empty body, an answer past the size limit of the settings, or an
// invalid or plain-http address of another machine), with the reason in
// `motivo` when given. Raises nothing.
bool BaixaArquivo(const QUrl& endereco, QByteArray& conteudo, QString* motivo = nullptr);
// The warning of a refresh that got the list from neither source, with the
// reason of each (the setting to fill in when an address is missing).
QString TextoFalhaAtualizacao(const QString& motivoSite, const QString& motivoDownload);

// Loads a list that has been read into the tables (the steps of LerXML after
// the parse). All or nothing across the databases it touches: every table's
// rows are first kept in a journal (CaminhoDiarioCarga), each database then
// commits in turn, and a failure puts back the ones already committed before
// it is thrown. Into the session's bodies list; the session's data folder, when
// empty, is set to the first set-up body's folder before anything else (a failed
// load keeps it too), for the caller to make the run's. Throws on a database error.
void CarregaTabelas(Sessao& sessao, const QList<OrgaoPublicado>& orgaos, int filhosRaiz,
                    ProgressoListaOrgaos* progresso = nullptr);

// The journal of a load, beside the bodies list; it exists only while a load
// runs, or after a load was cut off.
QString CaminhoDiarioCarga();
// Puts every database back as it was before a load that was cut off (the
// program killed or a put-back that failed), and removes the journal; nothing
// when there is none. The start-up calls it before opening the databases.
// Throws Erro when a database cannot be put back (the journal then stays).
void ConcluiCargaInterrompida();
// Called in a load before each database's commit (0, 1, ...), once after the
// last, and once after the load is marked done; tests make a load stop there.
std::function<void(int etapa)>& GanchoEtapaCarga();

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

// A refresh's download: both sources asked, the download area's copy kept over
// the site's, checked as a list and written over the program's file. `falha` is
// the warning when neither source gave it (the exclamation box), `recusa` the
// reason a copy is no list (a plain box); otherwise `arquivo` is the file
// written. Throws Erro when the file cannot be written.
struct Download
{
    QString falha;
    QString recusa;
    QString arquivo;
};
Download BaixaLista();

} // namespace ListaOrgaos
