#include "Orgaos.h"

#include "platform/Arquivos.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "provisioning/Versao.h"
#include "shell/Estado.h"
#include "shell/Usuarios.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStringDecoder>
#include <optional>

namespace {

ProgressoCriacao* g_progressoOrgaos = nullptr;
ProgressoCriacao* g_progressoAssistente = nullptr;
AtualizacaoListaOrgaos g_atualizaLista;

// Progress of nobody: used when no window registered one.
class ProgressoNulo : public ProgressoCriacao
{
public:
    void mostraQuadro() override {}
    void status(const QString&) override {}
    void parcial(int) override {}
    void total(int) override {}
    void barra(int) override {}
};

ProgressoCriacao& progresso()
{
    static ProgressoNulo nulo;
    ProgressoCriacao* p = Estado().ModoImportacao == QLatin1String("importacao")
                              ? g_progressoAssistente
                              : g_progressoOrgaos;
    return p ? *p : nulo;
}

// The database being built, shared by every step of one creation.
Banco& bancoNovo()
{
    static Banco b;
    return b;
}

void eventos()
{
    QCoreApplication::processEvents();
}

// Lines of an Insert file between two progress updates (and window events):
// often enough for the bar to move, rare enough not to cost more than the rows.
constexpr int LinhasPorPasso = 200;

QString decodifica(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8(bytes);
    if (!utf8.hasError()) return t;
    // Windows-1252: Latin-1 except for 0x80..0x9F.
    static const char16_t faixa[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    QString r;
    r.reserve(bytes.size());
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        r += (u >= 0x80 && u < 0xA0) ? QChar(faixa[u - 0x80]) : QChar(u);
    }
    return r;
}

int barraDe(int contador, int total)
{
    return total > 0 ? contador * 100 / total : 0;
}

void mostraErroScript(const std::exception& e, const QString& arquivo, const QString& linha,
                      const QString& meio = QStringLiteral(" Arquivo:"))
{
    const Erro* erro = dynamic_cast<const Erro*>(&e);
    const QString descricao = erro ? erro->descricao() : QString::fromLocal8Bit(e.what());
    const QString contexto =
        descricao + meio + QDir::toNativeSeparators(arquivo) + QStringLiteral("Linha: ") + linha;
    MostraErro(contexto, e);
}

QString comBarra(const QString& pasta)
{
    return pasta.endsWith('/') ? pasta : pasta + QLatin1Char('/');
}

} // namespace

void DefineProgressoOrgaos(ProgressoCriacao* p)
{
    g_progressoOrgaos = p;
}
void DefineProgressoAssistente(ProgressoCriacao* p)
{
    g_progressoAssistente = p;
}
void DefineAtualizacaoListaOrgaos(AtualizacaoListaOrgaos f)
{
    g_atualizaLista = std::move(f);
}

namespace Orgaos {

QString RemoveMarcaBOM(QString linha)
{
    linha.remove(QStringLiteral("\u00EF\u00BB\u00BF"));
    linha.remove(QChar(0xFEFF));
    return linha;
}

QStringList LeLinhasScript(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("VADU"), 53,
                   QStringLiteral("Arquivo não encontrado ou sem permissão de leitura."));
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty())
        throw Erro(QStringLiteral("VADU"), 62, QStringLiteral("Entrada além do final do arquivo."));
    QString texto = decodifica(bytes);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace('\r', '\n');
    if (texto.endsWith('\n')) texto.chop(1);
    return texto.split('\n');
}

QString JuntaLinhasDDL(const QStringList& linhas)
{
    QString texto = linhas.isEmpty() ? QString() : RemoveMarcaBOM(linhas.first());
    for (qsizetype i = 1; i < linhas.size(); ++i)
        texto += linhas[i];
    return texto;
}

QString NomeVisao(const QString& nomeArquivo)
{
    if (nomeArquivo.mid(6, 4).trimmed() != QLatin1String("view")) return {};
    return nomeArquivo.mid(6).trimmed().remove(QStringLiteral(".sql"));
}

int ContarArquivosTipo(const QString& pasta, const QString& terminacao)
{
    const QDir d(pasta);
    int n = 0;
    for (const QString& nome : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (nome.right(3).toLower() == terminacao) ++n;
    return n;
}

int ContarLinhasArquivo(const QString& arquivo)
{
    try {
        return int(LeLinhasScript(arquivo).size());
    } catch (const Erro&) {
        return 0;
    }
}

void ExecutaScriptsSQL(const QString& pasta, const QString& tipo)
{
    ProgressoCriacao& p = progresso();
    QString arquivoAtual;
    QString ultimaLinha;
    // The folder runs in one transaction (a savepoint within the creation's):
    // one write to disk instead of one per statement. SQLite keeps the
    // transaction past a failed statement, so what ran before an error stays,
    // and is committed, as it would be statement by statement.
    std::optional<Transacao> transacao;
    try {
        if (!QFileInfo(pasta).isDir())
            throw Erro(QStringLiteral("VADU"), 76, QStringLiteral("Caminho não encontrado."));
        transacao.emplace(bancoNovo());
        int total = ContarArquivosTipo(pasta, QStringLiteral("sql"));
        p.total(total);
        int contador = 0;
        const bool dml = tipo == TipoDML;
        for (const QString& arquivo : Arquivos::ArquivosDaPasta(pasta)) {
            arquivoAtual = arquivo;
            ultimaLinha.clear();
            const QStringList linhas = LeLinhasScript(arquivo);
            if (dml) {
                // The bar shows the progress through this one file.
                total = int(linhas.size());
                p.total(total);
                for (int i = 0; i < linhas.size(); ++i) {
                    const QString comando = RemoveMarcaBOM(linhas[i]);
                    ultimaLinha = comando;
                    contador = i + 1;
                    if (i > 0 && (contador % LinhasPorPasso == 0 || contador == linhas.size())) {
                        p.parcial(contador);
                        p.barra(barraDe(contador, total));
                        eventos();
                    }
                    // A blank line is no statement.
                    if (!comando.trimmed().isEmpty()) bancoNovo().executa(comando);
                }
            } else {
                const QString texto = JuntaLinhasDDL(linhas);
                ultimaLinha = linhas.last();
                ++contador;
                p.parcial(contador);
                p.barra(barraDe(contador, total));
                eventos();
                const QString nome = QFileInfo(arquivo).fileName();
                const QString visao = NomeVisao(nome);
                if (!visao.isEmpty())
                    bancoNovo().executa(QStringLiteral("CREATE VIEW [") + visao +
                                        QStringLiteral("] AS ") + texto);
                else
                    bancoNovo().executa(texto);
            }
            bancoNovo().executa(
                QStringLiteral("INSERT INTO AuxiliarBanco (versao, tipoSQL, numero) "
                               "VALUES (?, ?, ?)"),
                {QStringLiteral("00001"), tipo, QFileInfo(arquivo).fileName().left(5)});
        }
    } catch (const std::exception& e) {
        mostraErroScript(e, arquivoAtual.isEmpty() ? pasta : arquivoAtual, ultimaLinha);
    }
    if (!transacao) return;
    try {
        transacao->confirma();
    } catch (const std::exception& e) {
        // Nothing of the folder was kept: the check then finds its files unlogged.
        mostraErroScript(e, pasta, QString());
    }
}

bool VerificaScriptsSQL(const QString& pasta, const QString& tipo)
{
    ProgressoCriacao& p = progresso();
    QString arquivoAtual;
    try {
        if (!QFileInfo(pasta).isDir())
            throw Erro(QStringLiteral("VADU"), 76, QStringLiteral("Caminho não encontrado."));
        const int total = ContarArquivosTipo(pasta, QStringLiteral("sql"));
        p.total(total);
        int contador = 1;
        // The logged numbers of the kind, read once when the first file is looked for.
        std::optional<QSet<QString>> registrados;
        for (const QString& arquivo : Arquivos::ArquivosDaPasta(pasta)) {
            arquivoAtual = arquivo;
            if (!registrados) {
                registrados.emplace();
                Consulta c = bancoNovo().consulta(
                    QStringLiteral("SELECT DISTINCT numero FROM AuxiliarBanco WHERE tipoSQL = ?"),
                    {tipo});
                for (; !c.eof(); c.proximo())
                    registrados->insert(c.texto(0));
            }
            if (!registrados->contains(QFileInfo(arquivo).fileName().left(5))) {
                MostraErro(
                    QStringLiteral("Houve uma falha na criação dos órgão, um dos arquivos não "
                                   "puderam ser processados. Verifique se foi possui "
                                   "privilégios de administrador no seu computador para "
                                   "realizar esta operação. Arquivo: ") +
                        QFileInfo(arquivo).fileName(),
                    Erro(QStringLiteral("VADU"), 0, QString()));
                return false;
            }
            p.parcial(contador);
            p.barra(barraDe(contador, total));
            ++contador;
        }
        return true;
    } catch (const std::exception& e) {
        mostraErroScript(e, arquivoAtual, QString(), QStringLiteral("Codigo(20220302) - Arquivo:"));
        return false;
    }
}

void Aguarda(double segundos)
{
    Arquivos::Espera(segundos);
}

void CriaTabelasFaltantes(const QString& pasta, const QString& filtro)
{
    QString arquivoAtual;
    QString ultimaLinha;
    try {
        for (const QString& arquivo : Arquivos::ArquivosDaPasta(pasta)) {
            const QString nome = QFileInfo(arquivo).fileName();
            const int pos = nome.indexOf(filtro, 0, Qt::CaseSensitive);
            if (filtro.isEmpty() || pos < 0) continue;
            QString tabela = nome.mid(pos);
            tabela.remove(QStringLiteral(".sql"));
            tabela.remove(QStringLiteral(".SQL"));
            if (Estado().BancoOrgao.existeTabela(tabela)) continue;
            arquivoAtual = arquivo;
            const QStringList linhas = LeLinhasScript(arquivo);
            ultimaLinha = linhas.last();
            eventos();
            Estado().BancoOrgao.executa(JuntaLinhasDDL(linhas));
        }
    } catch (const std::exception& e) {
        mostraErroScript(e, arquivoAtual.isEmpty() ? pasta : arquivoAtual, ultimaLinha);
    }
}

static void caminhoDeFalha(const QString& pastaDados)
{
    MostraMensagem(QStringLiteral("Devido a falha que ocorreu na criação órgão. O Aplicativo será "
                                  "fechado."));
    bancoNovo().fecha();
    Arquivos::RemovePasta(CaminhoPrograma(pastaDados), Estado().PastaPrograma);
    try {
        if (Estado().BancoData.aberto())
            Estado().BancoData.executa(
                QStringLiteral("DELETE FROM OrgaosCad WHERE Pasta_Dados = ?"), {pastaDados});
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro ao remover o órgão da lista."), e);
    }
    EncerraPrograma(1);
}

bool EstruturaBancoOrgao(const QString& pastaDados)
{
    const QString pastaCriacao = comBarra(CaminhoPrograma(QStringLiteral("ScriptSQL/CreateTable")));
    const QString pastaInsert = comBarra(CaminhoPrograma(QStringLiteral("ScriptSQL/Insert")));
    bancoNovo().fecha();
    bancoNovo() = Banco::abre(CaminhoPrograma(pastaDados + QLatin1Char('/') + NomeBancoPadrao));
    // The creation is written to disk once, when it is complete; each script
    // folder is a savepoint inside it. A failed creation is removed anyway.
    Transacao transacao(bancoNovo());
    bancoNovo().executa(DDLAuxiliarBanco);
    ProgressoCriacao& p = progresso();
    p.mostraQuadro();
    p.status(QStringLiteral("Estruturando o Banco de Dados..."));
    ExecutaScriptsSQL(pastaCriacao, TipoDDL);
    p.status(QStringLiteral("Carregando o Banco de Dados..."));
    ExecutaScriptsSQL(pastaInsert, TipoDML);
    p.status(QStringLiteral("Analisando o Banco de Dados..."));
    if (!VerificaScriptsSQL(pastaCriacao, TipoDDL) || !VerificaScriptsSQL(pastaInsert, TipoDML)) {
        caminhoDeFalha(pastaDados);
        return false;
    }
    // The administrators' group and the first user, so that somebody can log in.
    if (bancoNovo().existeTabela(QStringLiteral("tabUsuarios"))) SemeiaAdministrador(bancoNovo());
    transacao.confirma();
    p.status(QStringLiteral("Órgão ") + pastaDados + QStringLiteral(" Concluído."));
    if (Estado().ModoImportacao != QLatin1String("importacao")) Estado().PastaDados = pastaDados;
    return true;
}

void IniciaAtualizador()
{
#ifdef Q_OS_WIN
    const QString programa = CaminhoPrograma(QStringLiteral("update.exe"));
#else
    const QString programa = CaminhoPrograma(QStringLiteral("update"));
#endif
    if (!QFileInfo(programa).isExecutable())
        throw Erro(
            QStringLiteral("VADU"), 53,
            QStringLiteral("Arquivo não encontrado: %1").arg(QDir::toNativeSeparators(programa)));
    if (!QProcess::startDetached(programa, {}, Estado().PastaPrograma))
        throw Erro(
            QStringLiteral("VADU"), 0,
            QStringLiteral("Não foi possível iniciar %1").arg(QDir::toNativeSeparators(programa)));
}

bool CriaBancoOrgao(const QString& pastaDados)
{
    if (!EstruturaBancoOrgao(pastaDados)) return false;
    // The database is complete; without the updater in the program folder the
    // body still works, and the user is told that it was not upgraded.
    if (QFileInfo(CaminhoAtualizador()).isExecutable()) {
        IniciaAtualizador();
        Aguarda(5);
    } else {
        MsgBox(MensagemAtualizadorAusente(), Botoes::Ok, Icone::Exclamacao, TituloVadu);
    }
    if (g_atualizaLista)
        g_atualizaLista(QStringLiteral("frmOrgaos"));
    else
        MostraMensagem(QStringLiteral("A lista de órgãos publicada não pôde ser atualizada: "
                                      "a atualização da lista ainda não está disponível."));
    return true;
}

} // namespace Orgaos

namespace Orgaos {
void ExecutaArquivoLinhas(const Banco& banco, const QString& arquivo)
{
    Transacao t(banco);
    for (const QString& linha : LeLinhasScript(arquivo)) {
        const QString comando = RemoveMarcaBOM(linha);
        if (!comando.trimmed().isEmpty()) banco.executa(comando);
    }
    t.confirma();
}
} // namespace Orgaos
