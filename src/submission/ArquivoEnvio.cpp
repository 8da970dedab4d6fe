#include "ArquivoEnvio.h"

#include "descriptions/Descricoes.h"
#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Compactador.h"
#include "platform/Esteira.h"
#include "platform/Integridade.h"
#include "platform/Mensagens.h"
#include "shell/CopiaArquivos.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace {

bool g_emAndamento = false;

class Andamento
{
public:
    Andamento()
    {
        if (g_emAndamento)
            throw Erro(QStringLiteral("GeraArquivoEnvio"), 0,
                       QStringLiteral("O arquivo de envio já está sendo gerado."));
        g_emAndamento = true;
    }
    ~Andamento() { g_emAndamento = false; }
    Andamento(const Andamento&) = delete;
    Andamento& operator=(const Andamento&) = delete;
};

// Files of this run that must not outlive a failure.
class Parciais
{
public:
    void adiciona(const QString& arquivo) { m_arquivos << arquivo; }
    void libera() { m_arquivos.clear(); }
    ~Parciais()
    {
        for (const QString& a : m_arquivos)
            QFile::remove(a);
    }

private:
    QStringList m_arquivos;
};

void remove(const QString& arquivo)
{
    if (QFile::exists(arquivo) && !QFile::remove(arquivo))
        throw Erro(QStringLiteral("GeraArquivoEnvio"), 75,
                   QStringLiteral("Não foi possível remover o arquivo %1.")
                       .arg(QDir::toNativeSeparators(arquivo)));
}

// Replaces `destino` by `origem` in one step, so that a kill leaves the old file or the new.
void substitui(const QString& origem, const QString& destino)
{
    if (!Arquivos::Renomeia(origem, destino))
        throw Erro(QStringLiteral("GeraArquivoEnvio"), 58,
                   QStringLiteral("Não foi possível gravar o arquivo %1.")
                       .arg(QDir::toNativeSeparators(destino)));
}

// The table the stamps are written to.
const QString TabelaChave = QStringLiteral("tabChave");

// The body database's tables by what the copy does to them.
struct PlanoCopia
{
    QStringList inteiras;                         // taken as they are
    QList<std::pair<QString, QString>> filtradas; // table, period column
    bool usuarios = false;                        // the users' table, its digests emptied
    // The tables the copy changes: the filtered ones, the stamps' and the users'.
    QStringList alteradas() const
    {
        QStringList r{TabelaChave};
        if (usuarios) r << TabelaUsuariosEnvio;
        for (const auto& [tabela, coluna] : filtradas)
            r << tabela;
        return r;
    }
};

PlanoCopia planoDaCopia(const Banco& banco)
{
    PlanoCopia p;
    for (const QString& tabela : banco.tabelas()) {
        QString coluna;
        if (RegraDaTabela(tabela, banco.colunas(tabela), &coluna) == RegraTabela::Filtrada)
            p.filtradas.append({tabela, coluna});
        else if (tabela.compare(TabelaUsuariosEnvio, Qt::CaseInsensitive) == 0 &&
                 banco.colunas(tabela).contains(ColunaSenhaEnvio, Qt::CaseInsensitive))
            p.usuarios = true;
        else if (tabela.compare(TabelaChave, Qt::CaseInsensitive) != 0)
            p.inteiras << tabela;
    }
    return p;
}

void filtraCopia(const Banco& copia, const QString& bim, const PlanoCopia& plano)
{
    // What the copy deletes or empties is overwritten in its pages too, not only
    // left out of its rows: the digests must not stay behind in free space.
    copia.executa(QStringLiteral("PRAGMA secure_delete = ON"));
    Transacao t(copia);
    // The court needs no login of the body: the copy carries the users, not their
    // password digests, which are what a guess would be tried against.
    if (plano.usuarios)
        copia.executa(
            QStringLiteral("UPDATE %1 SET %2 = NULL")
                .arg(Identificador(TabelaUsuariosEnvio), Identificador(ColunaSenhaEnvio)));
    copia.executa(QStringLiteral("UPDATE tabChave SET backup = 0"));
    copia.executa(QStringLiteral("UPDATE tabChave SET RevisaoAtual = ?"),
                  {QLatin1Char(' ') + VersaoPrograma()});
    copia.executa(QStringLiteral("UPDATE tabChave SET bimreferencia = ?"), {bim});
    for (const auto& [tabela, coluna] : plano.filtradas)
        copia.executa(QStringLiteral("DELETE FROM [%1] WHERE [%2] IS NULL OR [%2] <> ?")
                          .arg(Identificador(tabela), Identificador(coluna)),
                      {bim});
    t.confirma();
}

// Parts of the integrity check of a database file, on a thread of their own
// while the caller goes on; resultado() waits for them. Leaving the scope, by
// an error too, waits as well.
class VerificacaoAoLado
{
public:
    VerificacaoAoLado(const QString& arquivo, bool estrutura, const QStringList& tabelas)
    {
        m_esteira.inicia(1, [this, arquivo, estrutura, tabelas] {
            try {
                m_resultado = Integridade::Verifica(arquivo, estrutura, tabelas);
            } catch (const ErroBanco& e) {
                m_resultado = e.descricao();
            }
        });
    }
    // "ok" or the first problem found.
    QString resultado()
    {
        m_esteira.termina();
        return m_resultado;
    }

private:
    QString m_resultado;
    Esteira m_esteira; // after m_resultado: it is joined before m_resultado goes
};

} // namespace

QString NomeArquivoEnvio(const Bimestre& periodo)
{
    // The bimester and the year's last two digits: "data0316.lrf".
    return QStringLiteral("data") + periodo.textoNumero() + periodo.textoAnoCurto() +
           QStringLiteral(".lrf");
}

RegraTabela RegraDaTabela(const QString& tabela, const QStringList& colunas, QString* colunaPeriodo)
{
    if (tabela.startsWith(QLatin1String("sqlite_"))) return RegraTabela::Sistema;
    if (tabela.startsWith(QLatin1Char('~'))) return RegraTabela::Temporaria;
    // The register annexes by the start of their tables' names: any table of theirs,
    // those an older version left included, not only the ones described today.
    const QStringList& registros = DescricoesRegistradas().prefixosRegistro;
    const bool registro = std::any_of(registros.begin(), registros.end(),
                                      [&](const QString& p) { return tabela.startsWith(p); });
    if (registro || tabela == QLatin1String("Fontes") ||
        tabela.left(25) == QLatin1String("ClassificacaoProgramatica"))
        return RegraTabela::Registro;
    for (const QString& c : colunas)
        if (c == QLatin1String("BimReferencia") || c == QLatin1String("bimestre_referencia")) {
            if (colunaPeriodo) *colunaPeriodo = c;
            return RegraTabela::Filtrada;
        }
    return RegraTabela::SemPeriodo;
}

bool GeracaoEmAndamento()
{
    return g_emAndamento;
}

namespace {

Erro arquivoDanificado(const QString& motivo)
{
    return Erro(QStringLiteral("VerificaArquivoEnvio"), 0,
                QStringLiteral("O arquivo de envio gravado está danificado: ") + motivo);
}

void recusaIntegridade(const QString& resultado)
{
    if (resultado != QLatin1String("ok"))
        throw arquivoDanificado(QStringLiteral("o banco de dados não passa na verificação de "
                                               "integridade (") +
                                resultado + QLatin1Char(')'));
}

void verificaIntegridade(const QString& banco)
{
    QString resultado;
    try {
        resultado = Integridade::Verifica(banco);
    } catch (const ErroBanco& e) {
        resultado = e.descricao();
    }
    recusaIntegridade(resultado);
}

void verificaPacote(const QString& arquivo, const QString& banco)
{
    // The whole stream is read and its CRC checked against what was packed.
    QString erro;
    if (!Compactador::Verifica(arquivo, &erro)) throw arquivoDanificado(erro);
    // The length the stream ends with (modulo 2^32, as gzip keeps it) must be the database's.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 4 || !f.seek(f.size() - 4))
        throw arquivoDanificado(QStringLiteral("não foi possível ler o arquivo."));
    const QByteArray fim = f.read(4);
    const quint32 tamanho = quint32(quint8(fim[0])) | quint32(quint8(fim[1])) << 8 |
                            quint32(quint8(fim[2])) << 16 | quint32(quint8(fim[3])) << 24;
    if (fim.size() != 4 || tamanho != quint32(QFileInfo(banco).size()))
        throw arquivoDanificado(
            QStringLiteral("o tamanho não confere com o banco de dados de exportação."));
}

// The packed file read back against the copy it was packed from, its blocks
// side by side: it must unpack to exactly that copy.
void conferePacote(const QString& arquivo, const QString& banco, const Compactador::Blocos& blocos)
{
    QString erro;
    if (!Compactador::Confere(arquivo, banco, blocos, &erro)) throw arquivoDanificado(erro);
}

} // namespace

void VerificaArquivoEnvio(const QString& arquivo, const QString& banco)
{
    verificaIntegridade(banco);
    verificaPacote(arquivo, banco);
}

ResultadoEnvio GeraArquivoEnvio(const Sessao& sessao, const QString& pastaDestino,
                                const AvisosEnvio& avisos)
{
    Andamento andamento;
    const auto informa = [&](const QString& t) {
        if (avisos.status) avisos.status(t);
    };
    const auto avisa = [&](AvisoEnvio a) {
        if (avisos.aviso) avisos.aviso(a);
    };
    const QString bim = sessao.chavePeriodo();
    if (bim.trimmed().size() != 6)
        throw Erro(QStringLiteral("GeraArquivoEnvio"), 0,
                   QStringLiteral("Não há bimestre aberto para gerar o arquivo."));
    const Banco& bancoOrgao = sessao.banco;
    const QDir pasta(sessao.caminhoPrograma(sessao.caminhoDados));
    const QString copia = pasta.filePath(NomeCopiaEnvio);
    const QString compactada = pasta.filePath(NomeCopiaCompactada);
    const QString nome = NomeArquivoEnvio(sessao.periodo);
    ResultadoEnvio r;
    r.arquivoOrgao = pasta.filePath(nome);
    const QString novo = r.arquivoOrgao + QStringLiteral(".novo");

    Parciais parciais;
    parciais.adiciona(copia);
    parciais.adiciona(compactada);
    parciais.adiciona(novo);
    remove(copia);
    remove(compactada);
    remove(novo);

    // What each file needs checked before the earlier submission file is replaced:
    // - VACUUM INTO carries each table's rows and each index's entries over as
    //   they are (it does not rebuild an index from its rows), so an index that
    //   disagrees with its table in the body database disagrees in every copy.
    //   The tables the copy takes as they are are checked with their indexes
    //   in the body database itself (read only), while the copies are made.
    // - The filtered copy, when compacted, is read whole by the second VACUUM
    //   INTO: its structure is checked while that runs, for a lost page would
    //   drop its rows from the second copy and leave no trace there.
    // - The copy that is packed: the whole structure (a torn or short write, a
    //   bad page), and the tables the filter and the stamps changed with their
    //   indexes, while it is packed.
    // - The packed file is read back against that copy byte for byte, and so is
    //   the copy in the chosen folder.
    const PlanoCopia plano = planoDaCopia(bancoOrgao);
    VerificacaoAoLado orgao(bancoOrgao.caminho(), false, plano.inteiras);
    {
        // A scratch copy: a failure removes it, so it is not forced to the disk.
        // A connection of its own reads what the body database holds committed.
        Banco vivo = Banco::abre(bancoOrgao.caminho());
        vivo.executa(QStringLiteral("PRAGMA synchronous = OFF"));
        vivo.copiaCompactada(copia);
        vivo.fecha();
    }
    {
        Banco b = Banco::abre(copia);
        // A scratch copy: a failure removes it, so it needs no journal.
        b.executa(QStringLiteral("PRAGMA journal_mode = OFF"));
        b.executa(QStringLiteral("PRAGMA synchronous = OFF"));
        bool compactar = false;
        try {
            filtraCopia(b, bim, plano);
            // VACUUM INTO made the copy compact: only the pages the filter freed remain.
            compactar = b.escalar(QStringLiteral("PRAGMA freelist_count")).toLongLong() > 0;
            if (compactar) {
                VerificacaoAoLado filtrada(copia, true, {});
                b.copiaCompactada(compactada);
                recusaIntegridade(filtrada.resultado());
            }
        } catch (...) {
            b.fecha();
            throw;
        }
        b.fecha();
        if (compactar) {
            remove(copia);
            substitui(compactada, copia);
        }
    }

    informa(QStringLiteral("Compactando banco de dados..."));
    Compactador::Blocos blocos;
    {
        VerificacaoAoLado final(copia, true, plano.alteradas());
        blocos = Compactador::Compacta(copia, novo);
        conferePacote(novo, copia, blocos);
        recusaIntegridade(final.resultado());
    }
    if (const QString problema = orgao.resultado(); problema != QLatin1String("ok"))
        throw Erro(QStringLiteral("GeraArquivoEnvio"), 0,
                   QStringLiteral("O banco de dados do órgão não passa na verificação de "
                                  "integridade (%1): o arquivo de envio não foi gerado.")
                       .arg(problema));
    substitui(novo, r.arquivoOrgao);
    // The compacted copy stays in the body folder, as the file was made from it.
    parciais.libera();

    avisa(AvisoEnvio::AntesDaCopia);
    informa(QStringLiteral("Copiando para ") + pastaDestino + QStringLiteral("..."));

    const QDir destino(pastaDestino);
    r.arquivoDestino = destino.filePath(nome);
    if (QFileInfo(r.arquivoDestino) == QFileInfo(r.arquivoOrgao)) {
        r.copiado = true;
        return r;
    }
    const QString copiaDestino = r.arquivoDestino + QStringLiteral(".novo");
    Parciais parcialDestino;
    parcialDestino.adiciona(copiaDestino);
    QFile::remove(copiaDestino);
    if (!destino.exists() || !TentaCopiaArquivos(r.arquivoOrgao, copiaDestino)) {
        avisa(AvisoEnvio::FalhaCopia);
        return r;
    }
    if (!Compactador::Confere(copiaDestino, copia, blocos)) {
        avisa(AvisoEnvio::FalhaCopia);
        return r;
    }
    try {
        substitui(copiaDestino, r.arquivoDestino);
    } catch (const Erro&) {
        avisa(AvisoEnvio::FalhaCopia);
        return r;
    }
    parcialDestino.libera();
    r.copiado = true;
    return r;
}
