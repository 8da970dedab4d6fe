#include "VerificaCadastros.h"

#include "platform/Banco.h"
#include "platform/Mensagens.h"

void AvisaAbertura(const QString& texto)
{
    MsgBox(texto, Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro de Abertura"));
}

bool ExisteCadastroPessoas(const Banco& banco)
{
    try {
        return !banco.escalar(QStringLiteral("SELECT 1 FROM Pessoa LIMIT 1")).isNull();
    } catch (const std::exception&) {
        return false;
    }
}
