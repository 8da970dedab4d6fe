#include "Backup.h"

#include "platform/Banco.h"
#include "platform/Compactador.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Origem = QStringLiteral("Backup");

QString pastaDados() { return QFileInfo(CaminhoBancoOrgao()).absolutePath(); }
QString naPastaDados(const QString& nome) { return QDir(pastaDados()).filePath(nome); }

void removeSeExiste(const QString& caminho)
{
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        throw Erro(Origem, 0, QStringLiteral("Não foi possível apagar o arquivo %1.")
                                  .arg(QDir::toNativeSeparators(caminho)));
}

void renomeia(const QString& de, const QString& para)
{
    if (!QFile::rename(de, para))
        throw Erro(Origem, 0, QStringLiteral("Não foi possível renomear %1 para %2.")
                                  .arg(QDir::toNativeSeparators(de), QDir::toNativeSeparators(para)));
}

// Removes a work file whatever happened; a leftover is not worth an error.
struct ArquivoTemporario
{
    QString caminho;
    ~ArquivoTemporario()
    {
        if (!caminho.isEmpty()) QFile::remove(caminho);
    }
};

void avisa(const Backup::Status& status, const QString& texto)
{
    if (status) status(texto);
}

} // namespace

namespace Backup {

bool NomeBackupValido(const QString& caminho) { return caminho.endsWith(NomeArquivoBackup); }

QString TextoAnoAnterior()
{
    return QStringLiteral("A restauração não foi realizada (Backups de anos anteriores não podem "
                          "ser restaurados no ano atual!!)");
}

QString TextoRecusa(const QString& motivo)
{
    return QStringLiteral("A restauração não foi realizada (") + motivo + QStringLiteral(")");
}

void AlteraBackupAtivo(bool ativo)
{
    Estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = ?"), {ativo ? 1 : 0});
}

void FazBackup(const QString& destino, const Status& status)
{
    const Banco banco = Estado().BancoOrgao;
    if (!banco.aberto())
        throw Erro(Origem, 0, QStringLiteral("O banco de dados do órgão não está aberto."));
    avisa(status, QStringLiteral("Início do Processo de Backup..."));
    AlteraBackupAtivo(true);

    avisa(status, QStringLiteral("Gerando banco de dados..."));
    ArquivoTemporario copia{naPastaDados(QStringLiteral("VaduBackup.tmp"))};
    removeSeExiste(copia.caminho);
    banco.copiaCompactada(copia.caminho);

    avisa(status, QStringLiteral("Compactando banco de dados..."));
    ArquivoTemporario pacote{destino + QStringLiteral(".parcial")};
    removeSeExiste(pacote.caminho);
    Compactador::Compacta(copia.caminho, pacote.caminho, 6);

    avisa(status, QStringLiteral("Copiando para ") + QDir::toNativeSeparators(destino));
    QString motivo;
    if (!Compactador::Verifica(pacote.caminho, &motivo))
        throw Erro(Origem, 0, QStringLiteral("O arquivo gerado não pôde ser conferido: ") + motivo);
    removeSeExiste(destino);
    renomeia(pacote.caminho, destino);
    pacote.caminho.clear();
    avisa(status, QStringLiteral("Backup realizado com sucesso."));
}

QString VerificaBancoRestaurado(const QString& caminho)
{
    const QString naoBackup = TextoRecusa(QStringLiteral("O arquivo não contém um banco de dados do VADU."));
    Banco b;
    try {
        b = Banco::abre(caminho);
        const QString integridade =
            b.escalar(QStringLiteral("PRAGMA integrity_check")).toString();
        if (integridade != QLatin1String("ok")) {
            b.fecha();
            return TextoRecusa(QStringLiteral("O banco de dados do backup está danificado."));
        }
        for (const char* t : {"tabChave", "tabControleMovimento", "tabOrgaos"})
            if (!b.existeTabela(QString::fromLatin1(t))) {
                b.fecha();
                return naoBackup;
            }
        const QString ultimo =
            b.escalar(QStringLiteral("SELECT max(BimReferencia) FROM tabControleMovimento"))
                .toString()
                .trimmed();
        const QString ano = ultimo.left(4);
        const QString esperado = QString::number(AnoExercicio);
        QString recusa;
        if (ultimo.isEmpty())
            recusa = TextoRecusa(QStringLiteral("O backup não tem nenhum bimestre registrado."));
        else if (ano < esperado)
            recusa = TextoAnoAnterior();
        else if (ano != esperado)
            recusa = TextoRecusa(QStringLiteral("O backup é do ano ") + ano +
                                 QStringLiteral(" e não pode ser restaurado no ano atual!!"));
        if (recusa.isEmpty()) {
            const QString orgao =
                b.escalar(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave ORDER BY rowid LIMIT 1"))
                    .toString()
                    .trimmed();
            const QString atual = Estado().CodigoOrgao.trimmed();
            if (orgao.compare(atual, Qt::CaseInsensitive) != 0)
                recusa = TextoRecusa(
                    (orgao.isEmpty() ? QStringLiteral("O backup não identifica o órgão")
                                     : QStringLiteral("O backup é do órgão ") + orgao) +
                    QStringLiteral(", e não do órgão atual ") + atual + QStringLiteral("!!"));
        }
        b.fecha();
        return recusa;
    } catch (const std::exception&) {
        b.fecha();
        return naoBackup;
    }
}

Restauracao Restaura(const QString& arquivo, const Status& status)
{
    Restauracao r;
    avisa(status, QStringLiteral("Descompactando Banco de Dados ..."));
    ArquivoTemporario novo{naPastaDados(QStringLiteral("VaduRestauracao.tmp"))};
    removeSeExiste(novo.caminho);
    try {
        Compactador::Descompacta(arquivo, novo.caminho);
    } catch (const Erro& e) {
        r.motivo = TextoRecusa(QStringLiteral("O arquivo de backup está danificado ou incompleto: ") +
                               e.descricao());
        return r;
    }
    r.motivo = VerificaBancoRestaurado(novo.caminho);
    if (!r.motivo.isEmpty()) return r;

    // Only now is the live database replaced; the previous one stays beside it
    // until the restored one is open.
    const QString vivo = CaminhoBancoOrgao();
    const QString anterior = naPastaDados(QStringLiteral("VaduOri.mdb"));
    avisa(status, QStringLiteral("Banco de Dados Restaurado ..."));
    removeSeExiste(anterior);
    Estado().BancoOrgao.fecha();
    auto reabreAnterior = [&] {
        Estado().BancoOrgao.fecha();
        if (QFileInfo::exists(anterior)) {
            QFile::remove(vivo);
            QFile::rename(anterior, vivo);
        }
        Inicializacao::AbreBancoOrgao();
    };
    try {
        renomeia(vivo, anterior);
        renomeia(novo.caminho, vivo);
        novo.caminho.clear();
        Inicializacao::AbreBancoOrgao();
        Estado().BancoOrgao.escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento"));
    } catch (...) {
        reabreAnterior();
        throw;
    }
    QFile::remove(anterior);
    r.restaurado = true;
    return r;
}

} // namespace Backup
