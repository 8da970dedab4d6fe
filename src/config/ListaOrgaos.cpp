/*
 * Fetches the published list of bodies, checks it, loads it into several databases and writes an
 * HTML report of it. BaixaLista saves downloaded bytes only after LeLista accepts them, and
 * LeArquivo puts a file through that same parser. CarregaTabelas then replaces one table per
 * target database, while a journal database keeps the old rows. The phase stored in the journal
 * decides recovery: "pronto" means the old rows go back, "aplicado" or no phase means the tables
 * are left alone. An old journal must go through ConcluiCargaInterrompida before a new load,
 * because preparaDiario deletes the one it finds.
 */
#include "ListaOrgaos.h"

#include "Consultas.h"
#include "platform/Banco.h"
#include "platform/Encerramento.h"
#include "platform/Ponteiro.h"
#include "platform/Registro.h"
#include "platform/Web.h"
#include "provisioning/Api.h"
#include "shell/Auxiliares.h"
#include "shell/CaminhosPrograma.h"
#include "shell/PastaOrgao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QString PastaRelatorios = QStringLiteral("RelatoriosGerados");
const QString NomeRelatorio = QStringLiteral("RelatorioCodigoOrgaos.htm");
const QString TituloRelatorio = QStringLiteral("Código de Importação de Órgãos");
constexpr int TempoLimiteDownloadMs = 30000;

// Lets the progress display repaint during a load; pending user input is delivered at the same
// time.
void eventos()
{
    QCoreApplication::processEvents();
}

// An address is left as it is, since native separators on Windows would turn its slashes into
// backslashes.
QString nativo(const QString& origem)
{
    return origem.contains(QStringLiteral("://")) ? origem : QDir::toNativeSeparators(origem);
}

LeituraListaOrgaos recusa(const QString& erro)
{
    LeituraListaOrgaos r;
    r.erro = erro;
    return r;
}

// The list decides which folders and databases the program writes: it comes
// only over https, or plain http from this machine (a test server).
QUrl endereco(const QString& chave, const QString& caminho)
{
    // Trailing slashes are cut because the path is appended directly. A setting that is blank, or
    // made of slashes alone, ends as an empty QUrl, which BaixaArquivo reports as not configured.
    QString base = Registro(CaminhoPrograma(QStringLiteral("vadu.ini"))).texto(chave).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty()) return {};
    if (!base.contains(QStringLiteral("://"))) base = QStringLiteral("https://") + base;
    const QUrl url(base + caminho);
    return Web::EnderecoSeguro(url) ? url : QUrl();
}

// Reads the children of one ORGAO; the first of each known name counts.
void leOrgao(QXmlStreamReader& xml, OrgaoPublicado& o)
{
    bool visto[5] = {};
    while (xml.readNextStartElement()) {
        const QString nome = xml.name().toString().toUpper();
        int i = -1;
        if (nome == QLatin1String("CODIGO"))
            i = 0;
        else if (nome == QLatin1String("SIGLALRF"))
            i = 1;
        else if (nome == QLatin1String("NOME"))
            i = 2;
        else if (nome == QLatin1String("ESFERA"))
            i = 3;
        else if (nome == QLatin1String("NATUREZAORGAO"))
            i = 4;
        // Skipping to the element's end keeps the loop on the children of ORGAO; without it the
        // next read would step down into the skipped element.
        if (i < 0 || visto[i]) {
            xml.skipCurrentElement();
            continue;
        }
        visto[i] = true;
        // Reads up to the closing tag, so the loop goes on at the next sibling. Text of nested
        // elements is joined in rather than raising a parse error.
        const QString texto = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        switch (i) {
        case 0:
            o.Codigo = texto;
            break;
        case 1:
            o.SiglaLrf = texto;
            break;
        case 2:
            o.Nome = texto;
            break;
        case 3:
            o.Esfera = texto;
            break;
        case 4:
            o.NaturezaOrgao = texto;
            break;
        }
    }
    // A missing or empty value becomes one space, so a list read here does not put empty text into
    // Esfera or TipoMenu.
    if (o.Esfera.isEmpty()) o.Esfera = QStringLiteral(" ");
    if (o.NaturezaOrgao.isEmpty()) o.NaturezaOrgao = QStringLiteral(" ");
}

// Joins the folder name unchecked: callers pass it through NomePastaValido first.
QString caminhoBancoDe(const QString& pasta)
{
    return CaminhoPrograma(pasta + QLatin1Char('/') + NomeBancoPadrao);
}

// Progress and pointer of one load; put back on every way out.
class GuardaProgresso
{
public:
    // A null pointer is allowed and makes the destructor do nothing; test the guard with its bool
    // operator before using the arrow.
    explicit GuardaProgresso(ProgressoListaOrgaos* p) : m_p(p) {}
    ~GuardaProgresso()
    {
        if (m_p) {
            m_p->mostraTotal(false);
            m_p->mostraBarra(false);
        }
    }
    ProgressoListaOrgaos* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    ProgressoListaOrgaos* m_p;
};

const QString NomeDiario = QStringLiteral("OrgaosVADU.diario");
// Phases of the journal. "pronto" is written once all old rows are kept, "aplicado" once each
// target has committed its new ones.
const QString FasePronta = QStringLiteral("pronto");
const QString FaseAplicada = QStringLiteral("aplicado");

// One table that a load replaces: the list of bodies (Orgaos of data.mdb and of
// the template), the current body's catalogue loaded from the list, or another
// body's catalogue copied whole from the current one.
struct Alvo
{
    // The role decides what carrega writes: Lista and Catalogo take different fields of the
    // published list, Copia takes no field of it but rows from another database.
    enum Papel { Lista, Catalogo, Copia };
    QString caminho;
    QString tabela;
    Papel papel;
    // Number of the copy table, equal to the target's position in the list given to preparaDiario.
    // It stays -1 in the lists CarregaTabelas builds, where the position itself serves.
    int copia = -1; // its copy in the journal, when read back from it
};

// Target 0 is kept in copia0, target 1 in copia1; preparaDiario and desfaz must agree on these
// names.
QString copiaNoDiario(int n)
{
    return QStringLiteral("copia%1").arg(n);
}

// The columns of a table, each checked as a name, joined for a statement.
QString colunas(const Banco& b, const QString& esquema, const QString& tabela)
{
    QStringList r;
    for (Consulta c = b.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                 {tabela, esquema});
         !c.eof(); c.proximo())
        r << Identificador(c.texto(0));
    // SQLite returns no rows for an unknown table instead of failing, so an empty list is how a
    // missing table shows.
    if (r.isEmpty())
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("A tabela %1 não foi encontrada.").arg(tabela));
    return r.join(QStringLiteral(", "));
}

// The "-journal" file is SQLite's own rollback file for the journal database. If it stayed behind,
// SQLite could play it back into the next database created under the same name.
void removeDiario(const QString& diario)
{
    QFile::remove(diario + QStringLiteral("-journal"));
    QFile::remove(diario);
}

// Keeps each table's rows, then marks the journal ready in one commit: a
// journal that is not marked was written before any table changed.
void preparaDiario(const QString& diario, const QList<Alvo>& alvos)
{
    removeDiario(diario);
    Banco d = Banco::abre(diario);
    for (int n = 0; n < alvos.size(); ++n) {
        // One target is attached at a time and detached before the next, so the alias can be
        // reused and the number of targets is not bound by SQLite's limit on attached databases.
        d.anexa(alvos[n].caminho, QStringLiteral("alvo"));
        // The copy keeps column names and values but no constraints or indexes, which is enough
        // because desfaz inserts the rows back by column name. Rowid order preserves their
        // sequence.
        d.executa(QStringLiteral("CREATE TABLE ") + copiaNoDiario(n) +
                  QStringLiteral(" AS SELECT * FROM alvo.") + Identificador(alvos[n].tabela) +
                  QStringLiteral(" ORDER BY rowid"));
        d.desanexa(QStringLiteral("alvo"));
    }
    // The copies are already stored at this point. As alvo and estado appear in one commit, a
    // journal with a phase also has every copy and every target path.
    Transacao t(d);
    d.executa(QStringLiteral("CREATE TABLE alvo (n INTEGER, caminho TEXT, tabela TEXT)"));
    for (int n = 0; n < alvos.size(); ++n)
        d.executa(QStringLiteral("INSERT INTO alvo (n, caminho, tabela) VALUES (?, ?, ?)"),
                  {n, alvos[n].caminho, alvos[n].tabela});
    d.executa(QStringLiteral("CREATE TABLE estado (fase TEXT)"));
    d.executa(QStringLiteral("INSERT INTO estado (fase) VALUES (?)"), {FasePronta});
    t.confirma();
    d.fecha();
}

// Call it only after the last target has committed: from then on desfaz ignores the journal, so a
// stop before its removal keeps the new rows.
void marcaAplicado(const QString& diario)
{
    Banco d = Banco::abre(diario);
    d.executa(QStringLiteral("UPDATE estado SET fase = ?"), {FaseAplicada});
    d.fecha();
}

// Puts the kept rows back: into the targets listed (all of them when the list
// is empty), when the journal is ready and the load was not marked done.
void desfaz(const QString& diario, const QList<int>& somente)
{
    QList<Alvo> alvos;
    {
        // This block closes the journal before it is attached to the targets below.
        Banco d;
        try {
            d = Banco::abre(diario);
        } catch (const ErroBanco&) {
            return; // not even a database: written before anything changed
        }
        // The table is looked for first, because reading the phase from an unfinished journal
        // would raise an error instead of ending quietly.
        if (!d.existeTabela(QStringLiteral("estado")) ||
            d.escalar(QStringLiteral("SELECT fase FROM estado")).toString() != FasePronta)
            return;
        for (Consulta c =
                 d.consulta(QStringLiteral("SELECT n, caminho, tabela FROM alvo ORDER BY n"));
             !c.eof(); c.proximo()) {
            const int n = int(c.inteiro(0));
            // An empty list selects every target. That is the case at recovery, and also when a
            // load failed on its first target; the kept rows then equal the present ones, so
            // writing them back changes no values.
            if (!somente.isEmpty() && !somente.contains(n)) continue;
            // The journal does not store the role and the steps below do not read it; Lista only
            // fills the field.
            alvos << Alvo{c.texto(1), c.texto(2), Alvo::Lista, n};
        }
        d.fecha();
    }
    for (const Alvo& a : alvos) {
        // A target that no longer exists is passed over, since Banco::abre would create an empty
        // file, just as preparaDiario uses it to create the journal.
        if (!QFileInfo(a.caminho).isFile()) continue;
        const QString copia = QStringLiteral("diario.") + copiaNoDiario(a.copia);
        Banco b = Banco::abre(a.caminho);
        b.anexa(diario, QStringLiteral("diario"));
        {
            // Delete and insert commit together, so an undo cut off halfway leaves this target as
            // it was. The journal is still "pronto" then, and the whole undo can be run again.
            Transacao t(b);
            const QString tabela = QStringLiteral("main.") + Identificador(a.tabela);
            // Columns are listed by name from the copy, so each value returns to its own column
            // whatever their order in the target.
            const QString lista = colunas(b, QStringLiteral("diario"), copiaNoDiario(a.copia));
            b.executa(QStringLiteral("DELETE FROM ") + tabela);
            b.executa(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + lista +
                      QStringLiteral(") SELECT ") + lista + QStringLiteral(" FROM ") + copia +
                      QStringLiteral(" ORDER BY rowid"));
            t.confirma();
        }
        // Must come after the transaction's block: SQLite refuses to detach a database that an
        // open transaction is using.
        b.desanexa(QStringLiteral("diario"));
        b.fecha();
    }
}

// The new rows of one target, in the transaction the caller holds.
void carrega(const Banco& b, const Alvo& alvo, const QList<OrgaoPublicado>& orgaos,
             ProgressoListaOrgaos* progresso)
{
    // The old rows go in the same transaction as the new ones arrive, so a failure in between does
    // not leave the table empty.
    b.executa(QStringLiteral("DELETE FROM ") + Identificador(alvo.tabela));
    if (alvo.papel == Alvo::Copia) {
        // Needs "fonte" attached by the caller and both tables to have the same columns in the
        // same order, since values are matched by position.
        b.executa(QStringLiteral("INSERT INTO main.tabOrgaos SELECT * FROM fonte.tabOrgaos"));
        return;
    }
    eventos();
    int indice = 0;
    for (const OrgaoPublicado& o : orgaos) {
        // The two tables use "codigo" differently. For Codigo "12" and SiglaLrf "ABC", Orgaos gets
        // codigo "12" and sigla_lrf "ABC", while tabOrgaos gets codigo "ABC" and does not store
        // "12" at all.
        if (alvo.papel == Alvo::Lista)
            b.executa(
                QStringLiteral("INSERT INTO Orgaos (codigo, sigla_lrf, nome) VALUES (?, ?, ?)"),
                {o.Codigo, o.SiglaLrf, o.Nome});
        else
            b.executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao, Esfera, "
                                     "TipoMenu) VALUES (?, ?, ?, ?)"),
                      {o.SiglaLrf, o.Nome, o.Esfera, o.NaturezaOrgao});
        eventos();
        // The index starts at 0 for each target, so the bar runs through again for every table
        // filled from the list; copied catalogues do not move it.
        if (progresso) {
            progresso->valor(indice);
            progresso->texto(QStringLiteral(" Processando ") + QString::number(indice) +
                             QStringLiteral("..."));
        }
        ++indice;
    }
}

} // namespace

namespace ListaOrgaos {

bool NomePastaValido(const QString& nome)
{
    return PastaOrgao::MotivoNomeInvalido(nome).isEmpty();
}

QString TextoNomePastaInvalido(const QString& codigo)
{
    // The trimmed code is tried first because that is the form ConfereCodigos tests. If it passes,
    // the reason comes from the code as given, where outer spaces may be what is refused.
    QString motivo = PastaOrgao::MotivoNomeInvalido(codigo.trimmed());
    if (motivo.isEmpty()) motivo = PastaOrgao::MotivoNomeInvalido(codigo);
    return QStringLiteral("O código de órgão \"%1\" não é um nome de pasta válido: %2")
        .arg(codigo, motivo);
}

// Returns the first problem found, or an empty string when the codes can be used as folder names.
QString ConfereCodigos(const QList<OrgaoPublicado>& orgaos)
{
    QSet<QString> vistos;
    for (const OrgaoPublicado& o : orgaos) {
        const QString pasta = o.Codigo.trimmed();
        // Bodies without a code are let through, and several may be blank, as they name no folder.
        if (pasta.isEmpty()) continue;
        if (!NomePastaValido(pasta)) return TextoNomePastaInvalido(o.Codigo);
        // Folders are told apart without case on some systems.
        const QString chave = pasta.toCaseFolded();
        // "AB1" and "ab1 " both give the key "ab1", so the second one is refused.
        if (vistos.contains(chave))
            return QStringLiteral("O código de órgão \"%1\" aparece mais de uma vez na lista: dois "
                                  "órgãos teriam a mesma pasta.")
                .arg(o.Codigo);
        vistos.insert(chave);
    }
    return QString();
}

LeituraListaOrgaos LeLista(const QByteArray& conteudo, const QString& origem)
{
    LeituraListaOrgaos r;
    QXmlStreamReader xml(conteudo);
    bool raiz = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // A DOCTYPE stands before the root element, so a list that declares one is turned away
        // before any body is read.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return recusa(QStringLiteral("O arquivo %1 declara um tipo de documento ou entidades "
                                         "(DOCTYPE), o que a lista de órgãos não aceita. A lista "
                                         "não foi carregada.")
                              .arg(nativo(origem)));
        if (token != QXmlStreamReader::StartElement) continue;
        if (raiz) break; // a second root is an error the reader reports below
        raiz = true;
        // The root's children, in document order.
        while (xml.readNextStartElement()) {
            // Counts elements of other names too; CarregaTabelas uses the number for the range of
            // the progress bar.
            ++r.filhosRaiz;
            if (xml.name().toString().toUpper() != QLatin1String("ORGAO")) {
                xml.skipCurrentElement();
                continue;
            }
            OrgaoPublicado o;
            leOrgao(xml, o);
            // A parse error also ends leOrgao's loop, so the body may be half filled and must not
            // be added.
            if (xml.hasError()) break;
            r.orgaos << o;
        }
        if (xml.hasError()) break;
    }
    // Whatever follows the root must still be well formed (a truncated file fails here).
    while (!xml.atEnd() && !xml.hasError()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return recusa(QStringLiteral("O arquivo %1 declara um tipo de documento ou entidades "
                                         "(DOCTYPE), o que a lista de órgãos não aceita. A lista "
                                         "não foi carregada.")
                              .arg(nativo(origem)));
    }
    // Syntax errors are reported before the checks on content, so a truncated file gives a line
    // and column rather than a message about codes or an empty list.
    if (xml.hasError())
        return recusa(QStringLiteral("Erro no arquivo %1, linha %2, coluna %3: %4")
                          .arg(nativo(origem))
                          .arg(xml.lineNumber())
                          .arg(xml.columnNumber())
                          .arg(xml.errorString()));
    if (const QString erro = ConfereCodigos(r.orgaos); !erro.isEmpty())
        return recusa(
            erro + QStringLiteral(" A lista de órgãos %1 não foi carregada.").arg(nativo(origem)));
    // An empty list is refused because loading it would delete the existing rows and put nothing
    // in their place.
    if (!raiz || r.orgaos.isEmpty())
        return recusa(QStringLiteral("O arquivo %1 não contém nenhum órgão. A lista de órgãos não "
                                     "foi carregada.")
                          .arg(nativo(origem)));
    r.valida = true;
    return r;
}

LeituraListaOrgaos LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return recusa(QStringLiteral("O arquivo %1 não pôde ser lido: %2")
                          .arg(QDir::toNativeSeparators(caminho), f.errorString()));
    return LeLista(f.readAll(), caminho);
}

QUrl EnderecoSite()
{
    return endereco(ChaveSite, CaminhoSite);
}
QUrl EnderecoDownload()
{
    return endereco(ChaveAreaDownload, CaminhoDownload);
}

QString TextoFalhaAtualizacao(const QString& motivoSite, const QString& motivoDownload)
{
    const QChar cr(u'\r');
    auto fonte = [](const QString& nome, const QString& chave, const QUrl& url,
                    const QString& motivo) {
        // Without a usable address the message names the vadu.ini setting to look at, in place of
        // a URL.
        const QString onde = url.isEmpty() ? QStringLiteral("\"%1\" no arquivo vadu.ini").arg(chave)
                                           : url.toString();
        return QStringLiteral("- %1 (%2): %3.").arg(nome, onde, motivo);
    };
    return QStringLiteral("Não foi possível atualizar cadastro.") + cr + cr +
           fonte(QStringLiteral("Site do Tribunal"), ChaveSite, EnderecoSite(), motivoSite) + cr +
           fonte(QStringLiteral("Área de download"), ChaveAreaDownload, EnderecoDownload(),
                 motivoDownload);
}

// An empty reason means success. The content is cleared at the start and filled only by a 2xx
// answer with a body, so after a failure it is empty.
bool BaixaArquivo(const QUrl& endereco, QByteArray& conteudo, QString* motivo)
{
    conteudo.clear();
    QString razao;
    if (endereco.isEmpty()) {
        razao = QStringLiteral("o endereço não está configurado");
    } else if (!endereco.isValid()) {
        razao = QStringLiteral("o endereço é inválido");
    } else if (!Web::EnderecoSeguro(endereco)) {
        razao = QStringLiteral("o endereço não usa https");
    } else {
        // Failures of the request become a reason text instead of leaving the function, which lets
        // BaixaLista go on to its second source.
        try {
            Web::Resposta r =
                Web::Get(endereco, TempoLimiteDownloadMs, Api::TamanhoMaximoResposta());
            if (r.status < 200 || r.status >= 300)
                razao = QStringLiteral("o servidor respondeu com o código %1").arg(r.status);
            else if (r.corpo.isEmpty())
                razao = QStringLiteral("o servidor respondeu sem conteúdo");
            else
                conteudo = std::move(r.corpo);
        } catch (const Erro& e) {
            razao = QStringLiteral("sem conexão com o servidor (%1)").arg(e.descricao());
        } catch (const std::exception& e) {
            razao = QStringLiteral("sem conexão com o servidor (%1)")
                        .arg(QString::fromLocal8Bit(e.what()));
        }
    }
    if (motivo) *motivo = razao;
    return razao.isEmpty();
}

// Returns a reference so that a callback can be installed; with none set, the load just counts its
// steps. For 3 targets it is called with 0, 1 and 2 before each commit, 3 after the last commit
// and 4 after the journal is marked applied.
std::function<void(int etapa)>& GanchoEtapaCarga()
{
    static std::function<void(int)> gancho;
    return gancho;
}

QString CaminhoDiarioCarga()
{
    return CaminhoPrograma(NomeDiario);
}

void ConcluiCargaInterrompida()
{
    const QString diario = CaminhoDiarioCarga();
    if (!QFileInfo::exists(diario)) return;
    // If this throws, the removal is not reached and the journal stays for another attempt.
    desfaz(diario, {});
    removeDiario(diario);
}

void CarregaTabelas(Sessao& s, const QList<OrgaoPublicado>& orgaos, int filhosRaiz,
                    ProgressoListaOrgaos* progresso)
{
    const Banco& data = s.bancoData;
    // A list that did not come through LeLista is checked the same way.
    if (const QString erro = ConfereCodigos(orgaos); !erro.isEmpty()) throw Erro(erro);
    // What an earlier load left half done is put back first.
    ConcluiCargaInterrompida();
    // Noted before the session's folder may be filled in below: only a session that already had a
    // folder gets its catalogue loaded from the list.
    const bool tinhaPasta = !s.pastaDados.isEmpty();

    // Every database is found and checked before any table changes.
    QList<Alvo> alvos;
    const QString caminhoModelo = CaminhoPrograma(QStringLiteral("data/") + NomeBancoData);
    // The template is optional; without the file it is simply no target.
    if (QFileInfo(caminhoModelo).isFile())
        alvos << Alvo{caminhoModelo, QStringLiteral("Orgaos"), Alvo::Lista};

    if (s.pastaDados.isEmpty()) {
        const QVariant primeira = data.escalar(
            QStringLiteral("SELECT Pasta_Dados FROM OrgaosCad ORDER BY rowid LIMIT 1"));
        // The folder found here serves as the source for the copies and stays set in the session
        // after the load.
        if (!primeira.isNull()) s.pastaDados = primeira.toString();
    }
    const QString pastaAtual = s.pastaDados.trimmed();
    // An invalid name leaves the source empty. That is an error for a session that came with a
    // folder; otherwise it just means no catalogue is copied.
    const QString fonte = NomePastaValido(pastaAtual) ? caminhoBancoDe(pastaAtual) : QString();
    if (tinhaPasta) {
        if (!NomePastaValido(pastaAtual)) throw Erro(TextoNomePastaInvalido(pastaAtual));
        if (!QFileInfo(fonte).isFile())
            throw Erro(QStringLiteral("O banco de dados do órgão não foi encontrado: %1")
                           .arg(QDir::toNativeSeparators(fonte)));
        // Must stand before the Copia targets: they are handled in list order and read this table
        // after its new rows are committed.
        alvos << Alvo{fonte, QStringLiteral("tabOrgaos"), Alvo::Catalogo};
    }
    alvos << Alvo{data.caminho(), QStringLiteral("Orgaos"), Alvo::Lista};
    // The other set-up bodies take the current body's catalogue, whole rows.
    if (!fonte.isEmpty() && QFileInfo(fonte).isFile()) {
        for (Consulta c =
                 data.consulta(QStringLiteral("SELECT Pasta_Dados FROM OrgaosCad ORDER BY rowid"));
             !c.eof(); c.proximo()) {
            const QString pasta = c.texto(0).trimmed();
            // The current body is left out because its database is the source of the copies.
            if (pasta == pastaAtual || !NomePastaValido(pasta)) continue;
            const QString caminho = caminhoBancoDe(pasta);
            if (QFileInfo(caminho).isFile())
                alvos << Alvo{caminho, QStringLiteral("tabOrgaos"), Alvo::Copia};
        }
    }

    // Created before anything is shown, so that an exception further down still hides the total
    // and the bar.
    GuardaProgresso p(progresso);
    if (p) p->mostraTotal(true);
    eventos();
    Ponteiro::Ampulheta ampulheta;
    if (p) {
        // Five children of the root give the range 0 to 4; with none, the lower bound of 0 avoids
        // a range ending at -1.
        p->faixa(0, std::max(0, filhosRaiz - 1));
        p->valor(0);
        p->mostraBarra(true);
    }

    // All or nothing across the databases: each table's rows are first kept in
    // a journal beside the bodies list; each database then commits on its own;
    // a failure puts back those already committed, and a load cut off (the
    // program killed) is put back at the next start from the journal.
    const QString diario = CaminhoDiarioCarga();
    // Stands outside the try block: if it fails, no table has changed and there is nothing to put
    // back.
    preparaDiario(diario, alvos);
    QList<int> confirmados;
    int etapa = 0;
    const auto gancho = [&etapa] {
        if (GanchoEtapaCarga()) GanchoEtapaCarga()(etapa);
        ++etapa;
    };
    try {
        for (int i = 0; i < alvos.size(); ++i) {
            Banco b = Banco::abre(alvos[i].caminho);
            // Attached before the transaction begins and detached after it ends, as in desfaz.
            if (alvos[i].papel == Alvo::Copia) b.anexa(fonte, QStringLiteral("fonte"));
            {
                Transacao t(b);
                carrega(b, alvos[i], orgaos, p ? progresso : nullptr);
                // Runs before the commit, so an exception from the hook leaves this target out of
                // the confirmed ones.
                gancho();
                t.confirma();
            }
            // Added only after the commit, so the undo knows which databases really hold new rows.
            confirmados << i;
            if (alvos[i].papel == Alvo::Copia) b.desanexa(QStringLiteral("fonte"));
            b.fecha();
            eventos();
        }
        gancho();
        // Marking comes before deleting: if the program stops between the two, the next start
        // finds "aplicado" and removes the file without undoing a finished load.
        marcaAplicado(diario);
        gancho();
    } catch (const std::exception&) {
        // Put back what was committed; when even that fails the journal stays
        // for the next start.
        try {
            desfaz(diario, confirmados);
            removeDiario(diario);
        } catch (const std::exception&) {
        }
        // Rethrows the error that stopped the load, not one raised by the undo, whose handler has
        // already ended.
        throw;
    }
    removeDiario(diario);
}

// Blank filters add no condition; when both are given, a body must match both.
Consulta ConsultaOrgaos(const Banco& bancoData, const QString& sigla, const QString& nome)
{
    QStringList condicoes;
    QVariantList parametros;
    if (!sigla.trimmed().isEmpty()) {
        condicoes << QStringLiteral("sigla_lrf LIKE ? ESCAPE '\\'");
        parametros << PadraoContem(sigla.trimmed());
    }
    if (!nome.trimmed().isEmpty()) {
        condicoes << QStringLiteral("nome LIKE ? ESCAPE '\\'");
        parametros << PadraoContem(nome.trimmed());
    }
    QString sql = QStringLiteral("SELECT sigla_lrf, codigo, nome FROM Orgaos");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY codigo");
    return bancoData.consulta(sql, parametros);
}

QStringList LinhasRelatorioHTML(const Banco& bancoData)
{
    // Names come from the court's list: markup in them is shown, never run.
    const auto celula = [](const QVariant& v) {
        // The value is escaped before CodificaHTML receives it; a null field gives an empty cell.
        return QStringLiteral("<td>") + CodificaHTML(v.toString().toHtmlEscaped()) +
               QStringLiteral("</td>");
    };
    const auto cabecalho = [](const QString& t) {
        return QStringLiteral("<th style=\"text-align: left;\">") + CodificaHTML(t) +
               QStringLiteral("</th>");
    };
    QStringList l;
    l << MontaCabecalhoHTML(TituloRelatorio);
    l << QStringLiteral("<table class=\"table table-striped table-hover\">");
    l << QStringLiteral("<caption><h3 style=\"font-variant: small-caps;\">") +
             CodificaHTML(TituloRelatorio) + QStringLiteral("</h3></caption>");
    l << QStringLiteral("<thead>") << QStringLiteral("<tr>")
      << QStringLiteral("<th style=\"text-align: left;\">#</th>")
      << cabecalho(QStringLiteral("Sigla LRF")) << cabecalho(QStringLiteral("Código do Órgão"))
      << cabecalho(QStringLiteral("Nome do Órgão")) << QStringLiteral("</tr>")
      << QStringLiteral("</thead>") << QStringLiteral("<tbody>");
    const Consulta c = bancoData.consulta(
        QStringLiteral("SELECT sigla_lrf, codigo, nome FROM Orgaos ORDER BY rowid"));
    if (c.eof())
        l << QStringLiteral("<tr>")
          << QStringLiteral("<td class=\"vazio\" colspan=\"19\">N&atilde;o h&aacute; registros "
                            "dispon&iacute;veis</td>")
          << QStringLiteral("</tr>");
    // The "#" column is a running number of the report, not a stored value.
    int numero = 1;
    // The test for an empty result did not advance the query, so this loop still begins at the
    // first row.
    for (Consulta r = c; !r.eof(); r.proximo(), ++numero) {
        l << QStringLiteral("<tr>") << QStringLiteral("<td>%1</td>").arg(numero);
        // The three columns of the SELECT are in the order of the headings above; change both
        // together.
        for (int i = 0; i < 3; ++i)
            l << celula(r.valor(i));
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</tbody>") << QStringLiteral("</table>")
      << QStringLiteral("</body></html>");
    return l;
}

QString CaminhoRelatorioHTML()
{
    return CaminhoPrograma(PastaRelatorios + QLatin1Char('/') + NomeRelatorio);
}

QString GravaRelatorioHTML(const Banco& bancoData)
{
    // The lines are built before the file is touched, so a failing query leaves an earlier report
    // in place.
    const QStringList linhas = LinhasRelatorioHTML(bancoData);
    const QString caminho = CaminhoRelatorioHTML();
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // QSaveFile writes to a temporary file and replaces the report only on commit, so a failed
    // write does not leave half a report.
    QSaveFile arquivo(caminho);
    QByteArray dados;
    for (const QString& linha : linhas)
        dados += linha.toUtf8() + QByteArrayLiteral("\r\n");
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size() ||
        !arquivo.commit())
        throw Erro(QStringLiteral("Não foi possível gravar %1: %2")
                       .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
    return caminho;
}

// Ends in one of three ways: the path of the saved file, a failure text when neither source
// answered, or a refusal when the chosen copy is no valid list. A failed write throws instead.
Download BaixaLista()
{
    Download r;
    QByteArray primeiro, segundo;
    const QUrl site = EnderecoSite();
    const QUrl download = EnderecoDownload();
    // Both sources are always asked; the download area's copy wins.
    QString motivo1, motivo2;
    const bool ok1 = BaixaArquivo(site, primeiro, &motivo1);
    const bool ok2 = BaixaArquivo(download, segundo, &motivo2);
    if (!ok1 && !ok2) {
        r.falha = TextoFalhaAtualizacao(motivo1, motivo2);
        return r;
    }
    // The choice is made on the download alone: if both arrive, the second is checked, and the
    // first is not tried should that one be refused.
    const QByteArray& baixado = ok2 ? segundo : primeiro;
    // A copy that is no valid list never replaces the file the program has.
    const LeituraListaOrgaos lista = LeLista(baixado, (ok2 ? download : site).toString());
    if (!lista.valida) {
        r.recusa = lista.erro;
        return r;
    }
    const QString arquivo = CaminhoPrograma(NomeArquivo);
    // The bytes are saved as received, so reading the file later with LeArquivo parses the same
    // content that was accepted here.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(baixado) != baixado.size() || !f.commit())
        throw Erro(QStringLiteral("Não foi possível gravar %1: %2")
                       .arg(QDir::toNativeSeparators(arquivo), f.errorString()));
    r.arquivo = arquivo;
    return r;
}

} // namespace ListaOrgaos
