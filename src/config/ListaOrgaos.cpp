#include "ListaOrgaos.h"

#include "Consultas.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "platform/Web.h"
#include "platform/Ponteiro.h"
#include "shell/Auxiliares.h"
#include "shell/Estado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

namespace {

const QString PastaRelatorios = QStringLiteral("RelatoriosGerados");
const QString NomeRelatorio = QStringLiteral("RelatorioCodigoOrgaos.htm");
const QString TituloRelatorio = QStringLiteral("Código de Importação de Órgãos");
constexpr int TempoLimiteDownloadMs = 30000;

void eventos()
{
    QCoreApplication::processEvents();
}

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

QUrl endereco(const QString& chave, const QString& esquema, const QString& caminho)
{
    QString base = Registro(CaminhoPrograma(QStringLiteral("vadu.ini"))).texto(chave).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty()) return {};
    if (!base.contains(QStringLiteral("://"))) base = esquema + QStringLiteral("://") + base;
    return QUrl(base + caminho);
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
        if (i < 0 || visto[i]) {
            xml.skipCurrentElement();
            continue;
        }
        visto[i] = true;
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
    if (o.Esfera.isEmpty()) o.Esfera = QStringLiteral(" ");
    if (o.NaturezaOrgao.isEmpty()) o.NaturezaOrgao = QStringLiteral(" ");
}

QString caminhoBancoDe(const QString& pasta)
{
    return CaminhoPrograma(pasta + QLatin1Char('/') + NomeBancoPadrao);
}

// Progress and pointer of one load; put back on every way out.
class GuardaProgresso
{
public:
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

} // namespace

namespace ListaOrgaos {

bool NomePastaValido(const QString& nome)
{
    if (nome.isEmpty()) return false;
    return std::all_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString TextoNomePastaInvalido(const QString& codigo)
{
    return QStringLiteral("O código de órgão \"%1\" não é um nome de pasta válido: apenas letras e "
                          "dígitos são aceitos.")
        .arg(codigo);
}

LeituraListaOrgaos LeLista(const QByteArray& conteudo, const QString& origem)
{
    LeituraListaOrgaos r;
    QXmlStreamReader xml(conteudo);
    bool raiz = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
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
            ++r.filhosRaiz;
            if (xml.name().toString().toUpper() != QLatin1String("ORGAO")) {
                xml.skipCurrentElement();
                continue;
            }
            OrgaoPublicado o;
            leOrgao(xml, o);
            if (xml.hasError()) break;
            const QString pasta = o.Codigo.trimmed();
            if (!pasta.isEmpty() && !NomePastaValido(pasta))
                return recusa(
                    TextoNomePastaInvalido(o.Codigo) +
                    QStringLiteral(" A lista de órgãos %1 não foi carregada.").arg(nativo(origem)));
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
    if (xml.hasError())
        return recusa(QStringLiteral("Erro no arquivo %1, linha %2, coluna %3: %4")
                          .arg(nativo(origem))
                          .arg(xml.lineNumber())
                          .arg(xml.columnNumber())
                          .arg(xml.errorString()));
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
    return endereco(ChaveSite, QStringLiteral("http"), CaminhoSite);
}
QUrl EnderecoDownload()
{
    return endereco(ChaveAreaDownload, QStringLiteral("https"), CaminhoDownload);
}

bool BaixaArquivo(const QUrl& endereco, QByteArray& conteudo)
{
    conteudo.clear();
    if (endereco.isEmpty() || !endereco.isValid()) return false;
    try {
        Web::Resposta r = Web::Get(endereco, TempoLimiteDownloadMs);
        if (r.status < 200 || r.status >= 300 || r.corpo.isEmpty()) return false;
        conteudo = std::move(r.corpo);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CarregaTabelas(const QList<OrgaoPublicado>& orgaos, int filhosRaiz,
                    ProgressoListaOrgaos* progresso)
{
    EstadoExecucao& e = Estado();
    const Banco& data = e.BancoData;
    // A list that did not come through LeLista is checked the same way.
    for (const OrgaoPublicado& o : orgaos) {
        const QString pasta = o.Codigo.trimmed();
        if (!pasta.isEmpty() && !NomePastaValido(pasta))
            throw Erro(TextoNomePastaInvalido(o.Codigo));
    }
    const bool tinhaPasta = !e.PastaDados.isEmpty();

    // Every database is opened before any table changes.
    Banco modelo;
    const QString caminhoModelo = CaminhoPrograma(QStringLiteral("data/") + NomeBancoData);
    if (QFileInfo(caminhoModelo).isFile()) modelo = Banco::abre(caminhoModelo);

    if (e.PastaDados.isEmpty()) {
        const QVariant primeira = data.escalar(
            QStringLiteral("SELECT Pasta_Dados FROM OrgaosCad ORDER BY rowid LIMIT 1"));
        if (!primeira.isNull()) e.PastaDados = primeira.toString();
    }
    const QString pastaAtual = e.PastaDados.trimmed();
    Banco corpo;
    if (tinhaPasta) {
        if (!NomePastaValido(pastaAtual)) throw Erro(TextoNomePastaInvalido(pastaAtual));
        const QString caminho = caminhoBancoDe(pastaAtual);
        if (!QFileInfo(caminho).isFile())
            throw Erro(QStringLiteral("O banco de dados do órgão não foi encontrado: %1")
                           .arg(QDir::toNativeSeparators(caminho)));
        corpo = Banco::abre(caminho);
    }

    GuardaProgresso p(progresso);
    if (p) p->mostraTotal(true);
    eventos();
    Ponteiro::Ampulheta ampulheta;
    if (p) {
        p->faixa(0, std::max(0, filhosRaiz - 1));
        p->valor(0);
        p->mostraBarra(true);
    }
    {
        std::optional<Transacao> tModelo, tCorpo;
        if (modelo.aberto()) tModelo.emplace(modelo);
        if (corpo.aberto()) tCorpo.emplace(corpo);
        Transacao tData(data);
        if (modelo.aberto()) modelo.executa(QStringLiteral("DELETE FROM Orgaos"));
        if (corpo.aberto()) corpo.executa(QStringLiteral("DELETE FROM tabOrgaos"));
        data.executa(QStringLiteral("DELETE FROM Orgaos"));
        eventos();
        const QString insOrgaos =
            QStringLiteral("INSERT INTO Orgaos (codigo, sigla_lrf, nome) VALUES (?, ?, ?)");
        int indice = 0;
        for (const OrgaoPublicado& o : orgaos) {
            const QVariantList valores = {o.Codigo, o.SiglaLrf, o.Nome};
            if (modelo.aberto()) modelo.executa(insOrgaos, valores);
            data.executa(insOrgaos, valores);
            if (corpo.aberto())
                corpo.executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao, Esfera, "
                                             "TipoMenu) VALUES (?, ?, ?, ?)"),
                              {o.SiglaLrf, o.Nome, o.Esfera, o.NaturezaOrgao});
            eventos();
            if (p) {
                p->valor(indice);
                p->texto(QStringLiteral(" Processando ") + QString::number(indice) +
                         QStringLiteral("..."));
            }
            ++indice;
        }
        if (tModelo) tModelo->confirma();
        if (tCorpo) tCorpo->confirma();
        tData.confirma();
    }
    corpo.fecha();
    modelo.fecha();

    // The other set-up bodies take the current body's catalogue, whole rows.
    if (pastaAtual.isEmpty() || !NomePastaValido(pastaAtual)) return;
    const QString fonte = caminhoBancoDe(pastaAtual);
    if (!QFileInfo(fonte).isFile()) return;
    const Consulta cad =
        data.consulta(QStringLiteral("SELECT Pasta_Dados FROM OrgaosCad ORDER BY rowid"));
    for (Consulta c = cad; !c.eof(); c.proximo()) {
        const QString pasta = c.texto(0).trimmed();
        if (pasta == pastaAtual || !NomePastaValido(pasta)) continue;
        const QString caminho = caminhoBancoDe(pasta);
        if (!QFileInfo(caminho).isFile()) continue;
        Banco outro = Banco::abre(caminho);
        outro.anexa(fonte, QStringLiteral("fonte"));
        {
            Transacao t(outro);
            outro.executa(QStringLiteral("DELETE FROM tabOrgaos"));
            outro.executa(QStringLiteral("INSERT INTO tabOrgaos SELECT * FROM fonte.tabOrgaos"));
            t.confirma();
        }
        outro.desanexa(QStringLiteral("fonte"));
        outro.fecha();
        eventos();
    }
}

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
    int numero = 1;
    for (Consulta r = c; !r.eof(); r.proximo(), ++numero) {
        l << QStringLiteral("<tr>") << QStringLiteral("<td>%1</td>").arg(numero);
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
    const QStringList linhas = LinhasRelatorioHTML(bancoData);
    const QString caminho = CaminhoRelatorioHTML();
    QDir().mkpath(QFileInfo(caminho).absolutePath());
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

} // namespace ListaOrgaos

void LerXML(const QString& caminho, ProgressoListaOrgaos* progresso)
{
    if (!ArquivoExiste(caminho)) {
        MsgBox(QStringLiteral("Arquivo de atualização dos órgãos não encontrado."), Botoes::Ok,
               Icone::Exclamacao);
        return;
    }
    const LeituraListaOrgaos lista = ListaOrgaos::LeArquivo(caminho);
    if (!lista.valida) {
        MsgBox(lista.erro);
        return;
    }
    try {
        ListaOrgaos::CarregaTabelas(lista.orgaos, lista.filhosRaiz, progresso);
    } catch (const Erro& e) {
        MostraErro(e.descricao(), e);
        return;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(QString::fromLocal8Bit(e.what()), e);
        return;
    }
    MostraMensagem(QStringLiteral("Atualização Realizada com Sucesso!"));
}

void AtualizaOrgao(const QString& origem, ProgressoListaOrgaos* progresso)
{
    try {
        QByteArray primeiro, segundo;
        const QUrl site = ListaOrgaos::EnderecoSite();
        const QUrl download = ListaOrgaos::EnderecoDownload();
        // Both sources are always asked; the download area's copy wins.
        const bool ok1 = ListaOrgaos::BaixaArquivo(site, primeiro);
        const bool ok2 = ListaOrgaos::BaixaArquivo(download, segundo);
        if (!ok1 && !ok2) {
            MsgBox(QStringLiteral("Não foi possível atualizar cadastro."), Botoes::Ok,
                   Icone::Exclamacao);
            return;
        }
        const QByteArray& baixado = ok2 ? segundo : primeiro;
        // A copy that is no valid list never replaces the file the program has.
        const LeituraListaOrgaos lista =
            ListaOrgaos::LeLista(baixado, (ok2 ? download : site).toString());
        if (!lista.valida) {
            MsgBox(lista.erro);
            return;
        }
        const QString arquivo = CaminhoPrograma(ListaOrgaos::NomeArquivo);
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(baixado) != baixado.size() || !f.commit())
            throw Erro(QStringLiteral("Não foi possível gravar %1: %2")
                           .arg(QDir::toNativeSeparators(arquivo), f.errorString()));
        if (origem.isEmpty() &&
            MsgBox(QStringLiteral("Deseja Atualizar a relação de Órgãos?(Sim/Não)"), Botoes::SimNao,
                   Icone::Pergunta, TituloPrograma, Resposta::Sim) != Resposta::Sim)
            return;
        LerXML(arquivo, progresso);
    } catch (const Erro& e) {
        MostraErro(e.descricao(), e);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(QString::fromLocal8Bit(e.what()), e);
    }
}
