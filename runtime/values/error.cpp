/*
 * Builds the runtime's errors: the factories pair a fixed number with its Portuguese text, and the
 * constructor joins the two into the message that what() returns.
 */
#include "error.h"

namespace rt {

// what_ is built from the members, because description has been moved from by then. It therefore
// has to stay declared after number_ and description_. An overflow reads "6: Estouro de
// capacidade".
RuntimeError::RuntimeError(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QStringLiteral("%1: %2").arg(number_).arg(description_).toStdString())
{
}

RuntimeError RuntimeError::invalidPropertyValue() { return {380, QStringLiteral("Valor de propriedade inválido")}; }

RuntimeError RuntimeError::invalidArgument()
{
    return {5, QStringLiteral("Chamada de procedimento ou argumento inválido")};
}

RuntimeError RuntimeError::overflow() { return {6, QStringLiteral("Estouro de capacidade")}; }

RuntimeError RuntimeError::typeMismatch() { return {13, QStringLiteral("Tipos incompatíveis")}; }

RuntimeError RuntimeError::fileNotFound() { return {53, QStringLiteral("Arquivo não encontrado")}; }

RuntimeError RuntimeError::deviceUnavailable() { return {68, QStringLiteral("Dispositivo não disponível")}; }

RuntimeError RuntimeError::pathFileAccess() { return {75, QStringLiteral("Erro de acesso ao caminho/arquivo")}; }

RuntimeError RuntimeError::pathNotFound() { return {76, QStringLiteral("Caminho não encontrado")}; }

RuntimeError RuntimeError::invalidPicture() { return {481, QStringLiteral("Imagem inválida")}; }

} // namespace rt
