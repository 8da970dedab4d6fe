#include "Versao.h"

#include "Api.h"
#include "Orgaos.h"
#include "platform/Banco.h"
#include "platform/Desktop.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/Registro.h"
#include "platform/Web.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamReader>
#include <array>
#include <vector>

namespace {

// Requests to the download area run before any window shows: a dead line must not
// hold the start for long.
constexpr int TempoLimiteVersaoMs = 15000;

const QString TextoErroVerificar = QStringLiteral("Erro ao tentar Verificar Versão.");
const QString TextoErroExecutar =
    QStringLiteral("Erro ao tentar Executar o programa de atualização.");

Registro configuracao()
{
    return Registro(CaminhoPrograma(QStringLiteral("vadu.ini")));
}

// A stamp as it was before this start wrote over it, so that it can be put back.
struct CarimboAnterior
{
    QString arquivo; // empty: the open body database
    qint64 linha = 0;
    QVariant valor;
};

Banco bancoDe(const Banco& aberto, const CarimboAnterior& c)
{
    return c.arquivo.isEmpty() ? aberto : Banco::abre(c.arquivo);
}

// Writes the stamp into every settings row of the database, remembering the old ones.
void carimba(const Banco& banco, const QString& arquivo, std::vector<CarimboAnterior>& escritos)
{
    const QString carimbo = VersaoPrograma();
    Transacao t(banco);
    for (Consulta c = banco.consulta(QStringLiteral("SELECT rowid, RevisaoAtual FROM tabChave"));
         !c.eof(); c.proximo())
        escritos.push_back({arquivo, c.inteiro(0), c.valor(1)});
    banco.executa(QStringLiteral("UPDATE tabChave SET RevisaoAtual = ?"), {carimbo});
    t.confirma();
}

// Puts the old stamps back. Every database is tried, whatever fails on another.
void restaura(const Banco& aberto, const std::vector<CarimboAnterior>& escritos)
{
    for (const CarimboAnterior& c : escritos) {
        try {
            bancoDe(aberto, c).executa(
                QStringLiteral("UPDATE tabChave SET RevisaoAtual = ? WHERE rowid = ?"),
                {c.valor, c.linha});
        } catch (const Erro&) {
        }
    }
}

void caixa(const AvisosVersao& avisos, const QString& texto, Botoes botoes, Icone icone,
           const QString& titulo)
{
    if (avisos.caixa) avisos.caixa(texto, botoes, icone, titulo);
}

void avisaAtualizadorAusente(const AvisosVersao& avisos, bool novaTentativa)
{
    QString texto = MensagemAtualizadorAusente();
    if (novaTentativa)
        texto += QChar('\r') + QStringLiteral("A atualização será tentada novamente na próxima vez "
                                              "que o VADU for aberto.");
    caixa(avisos, texto, Botoes::Ok, Icone::Exclamacao, TituloVadu);
}

void erro(const AvisosVersao& avisos, const QString& contexto, const std::exception& e)
{
    if (avisos.erro) avisos.erro(contexto, e);
}

bool atualizadorPresente()
{
    return QFileInfo(CaminhoAtualizador()).isExecutable();
}

// The updater start, the wait and the end of the program. When the updater
// cannot be started the stamps written by this start are put back first.
void iniciaAtualizador(const Banco& aberto, const std::vector<CarimboAnterior>& escritos,
                       const AvisosVersao& avisos)
{
    Ponteiro::Ocupado();
    if (!atualizadorPresente()) {
        Ponteiro::Normal();
        restaura(aberto, escritos);
        avisaAtualizadorAusente(avisos, !escritos.empty());
        return;
    }
    try {
        Orgaos::IniciaAtualizador();
    } catch (const Erro& e) {
        Ponteiro::Normal();
        restaura(aberto, escritos);
        erro(avisos, TextoErroExecutar, e);
        EncerraPrograma(1);
    }
    Orgaos::Aguarda(5);
    Ponteiro::Normal();
    EncerraPrograma(0);
}

Erro arquivoAusente(const QString& arquivo)
{
    return Erro(QStringLiteral("VADU"), 3024,
                QStringLiteral("Não foi possível encontrar o arquivo '%1'.")
                    .arg(QDir::toNativeSeparators(arquivo)));
}

QString bancoDaPasta(const QString& pasta, const QString& nomeBanco)
{
    return CaminhoPrograma(pasta.trimmed() + QLatin1Char('/') +
                           (nomeBanco.isEmpty() ? NomeBancoPadrao : nomeBanco));
}

std::array<int, 3> leVersao(const QString& texto)
{
    const auto invalida = [&texto] {
        return Erro(QStringLiteral("VADU"), 13,
                    QStringLiteral("Tipo incompatível: \"%1\" não é uma versão.").arg(texto));
    };
    const qsizetype p1 = texto.indexOf(QLatin1Char('.'));
    const qsizetype p2 = p1 < 0 ? -1 : texto.indexOf(QLatin1Char('.'), p1 + 1);
    if (p2 < 0) throw invalida();
    const QString partes[3] = {texto.left(p1), texto.mid(p1 + 1, p2 - p1 - 1), texto.mid(p2 + 1)};
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+$"));
    std::array<int, 3> r{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const short n = partes[i].toShort(&ok);
        if (!ok || !numero.match(partes[i]).hasMatch()) throw invalida();
        r[i] = n;
    }
    return r;
}

QString baseDownload()
{
    QString base = configuracao().texto(QStringLiteral("Tribunal/AreaDownload")).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString pastaPublicada()
{
    return QStringLiteral("/as/vadu/") + QString::number(AnoExercicio) + QLatin1Char('/');
}

} // namespace

// ---- Database version stamp and updater start ----

QString CaminhoAtualizador()
{
#ifdef Q_OS_WIN
    return CaminhoPrograma(QStringLiteral("update.exe"));
#else
    return CaminhoPrograma(QStringLiteral("update"));
#endif
}

QString MensagemAtualizadorAusente()
{
    return QStringLiteral("O programa de atualização não foi encontrado (%1). Os bancos de dados "
                          "dos órgãos não foram atualizados.")
        .arg(QDir::toNativeSeparators(CaminhoAtualizador()));
}

void VerificaVersaoOrgao(const Sessao& sessao, const QString& nomeBanco, const AvisosVersao& avisos)
{
    if (sessao.modoDesenvolvedor) return;
    const Banco& aberto = sessao.banco;
    const QString carimbo = VersaoPrograma();
    std::vector<CarimboAnterior> escritos;
    try {
        const Consulta chave = aberto.consulta(
            QStringLiteral("SELECT RevisaoAtual FROM tabChave ORDER BY rowid LIMIT 1"));
        if (chave.eof()) {
            aberto.executa(
                QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, "
                               "RevisaoAtual) VALUES (?, ?, ?)"),
                {sessao.codigoOrgao, QString::number(AnoExercicio), carimbo});
            return;
        }
        const QString atual = chave.texto(0);
        if (atual == carimbo) return;
        // Nothing is stamped for an updater that is not there: the next start asks again.
        if (!atualizadorPresente()) {
            avisaAtualizadorAusente(avisos, true);
            return;
        }
        if (atual.trimmed().isEmpty()) {
            carimba(aberto, QString(), escritos);
        } else {
            const QString arquivoLista = CaminhoPrograma(NomeBancoData);
            if (!QFileInfo(arquivoLista).isFile()) throw arquivoAusente(arquivoLista);
            const Banco lista = Banco::abre(arquivoLista);
            for (Consulta c = lista.consulta(QStringLiteral("SELECT Pasta_Dados FROM OrgaosCad"));
                 !c.eof(); c.proximo()) {
                const QString arquivo = bancoDaPasta(c.texto(0), nomeBanco);
                // Opening would create a missing file; a missing body is an error here.
                if (!QFileInfo(arquivo).isFile()) throw arquivoAusente(arquivo);
                carimba(Banco::abre(arquivo), arquivo, escritos);
            }
        }
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        erro(avisos, TextoErroVerificar, e);
        // All bodies or none: a body left stamped would never reach the updater.
        restaura(aberto, escritos);
        return;
    }
    iniciaAtualizador(aberto, escritos, avisos);
}

void IniciaAtualizacao(const AvisosVersao& avisos)
{
    iniciaAtualizador(Banco(), {}, avisos);
}

// ---- Published version and installer ----

QString VersaoInstalada()
{
#ifdef Q_OS_WIN
    const QString chave = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orbemar\\VADU ") +
                          QString::number(AnoExercicio);
    // A 32-bit installer writes into the 32-bit view of the machine's registry.
    for (const auto formato : {QSettings::Registry64Format, QSettings::Registry32Format}) {
        const QString v = QSettings(chave, formato).value(QStringLiteral("Version")).toString();
        if (!v.trimmed().isEmpty()) return v.trimmed();
    }
    return {};
#else
    return configuracao().texto(QStringLiteral("Instalacao/Versao")).trimmed();
#endif
}

void ConfereVersaoInstalada(bool modoDesenvolvedor, const AvisosVersao& avisos)
{
    if (modoDesenvolvedor) return;
    try {
        const QString instalada = VersaoInstalada();
        if (instalada.isEmpty()) return;
        VerificaVersaoWeb(instalada, avisos);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception&) {
        // The start goes on as if no newer version existed.
    }
}

void VerificaVersaoWeb(const QString& instalada, const AvisosVersao& avisos)
{
    try {
        if (VersaoMaisNova(instalada, BuscaVersaoPublicada())) OfereceNovaVersao(instalada, avisos);
        return;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception&) {
    }
    // A failed first look gets a second one.
    OfereceNovaVersao(instalada, avisos);
}

void OfereceNovaVersao(const QString& instalada, const AvisosVersao& avisos)
{
    try {
        const QString publicada = BuscaVersaoPublicada();
        if (!VersaoMaisNova(instalada, publicada)) return;
        const QUrl instalador = EnderecoInstalador(publicada);
        const QString ano = QString::number(AnoExercicio);
        const QString pergunta = QStringLiteral("Existe uma nova versão do VADU ") + ano +
                                 QStringLiteral(" disponivel na WEB.") + QChar('\r') +
                                 QStringLiteral("Deseja baixa-la?!");
        if (!avisos.caixa || avisos.caixa(pergunta, Botoes::SimNao, Icone::Nenhum,
                                          QStringLiteral("VADU ") + ano) != Resposta::Sim)
            return;
        if (!Desktop::Abre(instalador))
            caixa(avisos,
                  QStringLiteral("Não foi possível abrir o endereço do instalador. Baixe-o em:") +
                      QChar('\r') + instalador.toString(),
                  Botoes::Ok, Icone::Exclamacao, QStringLiteral("VADU ") + ano);
        EncerraPrograma(0);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception&) {
    }
}

bool VersaoMaisNova(const QString& instalada, const QString& publicada)
{
    if (instalada == publicada) return false;
    const std::array<int, 3> a = leVersao(instalada);
    const std::array<int, 3> b = leVersao(publicada);
    return b > a;
}

QUrl EnderecoVersaoPublicada()
{
    const QString base = baseDownload();
    if (base.isEmpty()) return {};
    return QUrl(base + pastaPublicada() + QStringLiteral("version.txt"));
}

QUrl EnderecoInstalador(const QString& versaoPublicada)
{
    const QString base = baseDownload();
    if (base.isEmpty()) return {};
    return QUrl(base + pastaPublicada() + QStringLiteral("Atualiza") + versaoPublicada +
                QStringLiteral(".exe"));
}

QString BuscaVersaoPublicada()
{
    const QUrl endereco = EnderecoVersaoPublicada();
    if (endereco.isEmpty())
        throw ErroWeb(QStringLiteral("Web"), 0,
                      QStringLiteral("O endereço da área de download não está configurado."));
    QString texto = QString::fromUtf8(
        Web::Get(endereco, TempoLimiteVersaoMs, Api::TamanhoMaximoResposta()).corpo);
    texto.remove(QChar(0xFEFF));
    return texto.trimmed();
}

void ConfereVersaoXML(bool modoDesenvolvedor, const AvisosVersao& avisos)
{
    if (modoDesenvolvedor) return;
    LeVersaoArquivoXML(CaminhoPrograma(QStringLiteral("OrgaosVADU.xml")), avisos);
}

LeituraVersaoXML LeVersaoDoArquivoXML(const QString& arquivo)
{
    LeituraVersaoXML r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        r.falha = QStringLiteral("O arquivo %1 não foi encontrado ou não pôde ser lido.")
                      .arg(QDir::toNativeSeparators(arquivo));
        return r;
    }
    // The whole file is parsed before anything is taken from it; external
    // definitions are never fetched.
    QXmlStreamReader xml(&f);
    QString versao;
    bool achou = false;
    {
        Ponteiro::Ampulheta ampulheta;
        int profundidade = 0;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++profundidade;
                if (profundidade == 2 && !achou &&
                    xml.name().toString().toUpper() == QLatin1String("VERSAO")) {
                    versao = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    achou = true;
                    --profundidade; // readElementText consumed the end element
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --profundidade;
            }
        }
    }
    if (xml.hasError()) {
        r.falha = QStringLiteral("Erro no arquivo %1, linha %2, coluna %3: %4")
                      .arg(QDir::toNativeSeparators(arquivo))
                      .arg(xml.lineNumber())
                      .arg(xml.columnNumber())
                      .arg(xml.errorString());
        return r;
    }
    r.versao = versao;
    return r;
}

QString LeVersaoArquivoXML(const QString& arquivo, const AvisosVersao& avisos)
{
    const LeituraVersaoXML l = LeVersaoDoArquivoXML(arquivo);
    if (!l.falha.isEmpty()) caixa(avisos, l.falha, Botoes::Ok, Icone::Nenhum, TituloPrograma);
    return l.versao;
}
